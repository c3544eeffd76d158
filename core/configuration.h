// The settings file wtndr.INI: every key with the default that marks it as missing,
// the start-up readings with their built-in defaults, the session save and the
// initial file. Texts are ANSI. A reader only reports what is missing or invalid; the
// caller shows the messages, in its own order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/panel_state.h"

namespace wtndr {

struct ProgramState;

inline constexpr std::string_view kConfigurationFile = "wtndr.INI";

struct TextKey {
  std::string_view section;
  std::string_view key;
  std::string_view marker;  // the default that means "missing"
  int bufferSize = 256;
};

struct IntKey {
  std::string_view section;
  std::string_view key;
  int marker;
};

namespace keys {
inline constexpr TextKey bootConfirmation{"boot", "bdlg", "NIX"};
inline constexpr TextKey activeSide{"boot", "wobaum", "NIX"};
inline constexpr TextKey leftPath{"boot", "lipfad", "NIX"};
inline constexpr TextKey rightPath{"boot", "repfad", "NIX"};
inline constexpr TextKey sortKey{"boot", "sortierung", "NIX"};
inline constexpr TextKey sortOrder{"boot", "hochrunter", "NIX"};
inline constexpr TextKey launcher{"eigenart", "launch", "X"};
// The shell exit compares it with SYSTEM.INI's shell; the launcher starts it.
inline constexpr TextKey mainProgramForShellExit{"eigenart", "tndr", "PROGMAN.EXE"};
inline constexpr TextKey mainProgramForLauncher{"eigenart", "tndr", "NIX"};
inline constexpr TextKey moduleAtStartup{"eigenart", "module", "nix"};
inline constexpr TextKey moduleForLabel{"eigenart", "module", "NIX", 200};
inline constexpr TextKey externalEditor{"extedit", "editor", "NIX", 200};
inline constexpr IntKey textColour{"eigenart", "sfarbe", 999};
inline constexpr IntKey userMenuCount{"startup", "panz", 999};
}  // namespace keys

struct TextSetting {
  std::string value;
  bool missing = false;
};

struct IntSetting {
  int value = 0;
  bool missing = false;
};

struct FlagSetting {
  bool value = true;
  bool missing = false;
};

struct ColourSetting {
  std::uint32_t colour = 0;
  bool missing = false;
  bool tooBright = false;   // negative or white and above: the warning, then black
};

TextSetting Read(const TextKey& key);
IntSetting Read(const IntKey& key);

// User menu entry k: "p<k>" is its program, "n<k>" its name.
TextSetting ReadUserMenuProgram(int k);
TextSetting ReadUserMenuName(int k);

// Start-up readings. A flag is set by exactly "true"; missing, it is set.
FlagSetting ReadStartupFlag(const TextKey& key);
// Missing gives "C:\".
TextSetting ReadPanelPath(Side side);
// Missing or out of range gives black.
ColourSetting ReadTextColour();

// A missing bdlg is written as "ja" (the value read still governs this start).
void RepairBootConfirmation();
void WriteMainProgramPath(std::string_view path);

// The form in which a panel path is stored: a drive below C: becomes "C:\", a path
// longer than a root loses its trailing "\".
std::string StoredPanelPath(std::string_view panelPath);

// Writes both panel paths, the active side, the sort settings and the text colour,
// then closes the help window (state.quitHelp).
void SaveSession(const ProgramState& state);

// The lines of the initial wtndr.INI for a program installed in installDir.
std::vector<std::string> InitialConfigurationLines(std::string_view installDir);
// Writes them as a DOS text file into the Windows directory, replacing any previous
// file. Returns the DOS error number.
int WriteInitialConfiguration(std::string_view installDir);

}  // namespace wtndr
