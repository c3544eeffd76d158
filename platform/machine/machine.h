// The emulated machine: a host folder with machine.ini and the host folders of its
// drives. Every program works on the machine of TANDOR_MACHINE, or on the default
// machine of the user's data folder, created on first use.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tandor::machine {

enum class DriveType { Removable = 2, Fixed = 3, Remote = 4 };
enum class WindowsMode { Real, Standard, Enhanced };

struct Drive {
  char letter = 'C';                 // 'A' .. 'Z'
  DriveType type = DriveType::Fixed;
  std::filesystem::path root;        // absolute host folder; empty: no medium
  std::string label;                 // ANSI, at most 11 characters; empty: none
  std::optional<std::uint64_t> capacity;  // bytes; none: the host's free space decides
  bool readOnly = false;

  // A drive without a medium: no root configured, or the folder is missing.
  bool HasMedium() const;
};

struct Machine {
  std::filesystem::path folder;      // absolute host folder of the machine

  int versionMajor = 3;
  int versionMinor = 10;             // 3.1 reports 10, 3.0 reports 0
  WindowsMode mode = WindowsMode::Enhanced;
  int cpu = 486;                     // 286, 386, 486, or 0 for none
  int screenWidth = 640;
  int screenHeight = 480;
  int baseUnitX = 8;                 // dialog base units: 8x16 or 10x20
  int baseUnitY = 16;
  std::string windowsDir = "C:\\WINDOWS";  // ANSI DOS paths
  std::string systemDir = "C:\\WINDOWS\\SYSTEM";
  std::string searchPath = "C:\\WINDOWS";  // ';'-separated

  std::array<std::optional<Drive>, 26> drives;    // index 0 = A
  std::map<std::string, std::string> programs;    // [programs], keys upper case
  std::filesystem::path platformHome;             // [platform] home: where bin/ and dist/ are

  const Drive* FindDrive(char letter) const;      // any case; nullptr when not configured
  // The folders of `searchPath` in order, blanks around each trimmed, empty ones left out.
  std::vector<std::string> SearchFolders() const;
  std::filesystem::path SessionFolder() const { return folder / "run"; }
};

// The folder TANDOR_MACHINE names, else $XDG_DATA_HOME/tandor, else ~/.local/share/tandor.
std::filesystem::path ChosenFolder();

// Reads machine.ini of `folder`; unknown or broken lines are ignored, missing keys take
// their defaults. A missing machine.ini gives the default machine.
Machine Load(const std::filesystem::path& folder);

// Creates the default machine in `folder` when it has no machine.ini yet: drive C: with
// WINDOWS and WINDOWS\SYSTEM, WIN.INI and SYSTEM.INI, and drive D: over the user's home
// folder ($HOME) when there is one. Returns what it created, one host path a line, empty
// when the machine existed already.
std::string CreateDefaultIfMissing(const std::filesystem::path& folder);

// The machine of `folder` as Load reads it, or as CreateDefaultIfMissing would make it.
Machine LoadOrDefault(const std::filesystem::path& folder);

// The key lines of section [drive X] of the machine.ini in `folder`, as they are written
// there; nothing when the file has no such section.
std::optional<std::string> ReadDriveSection(const std::filesystem::path& folder, char letter);
// Replaces section [drive X] by `body` (key lines), appended when there was none, or
// removes it when `body` is nothing; every other line stays. Under the folder's lock.
bool WriteDriveSection(const std::filesystem::path& folder, char letter,
                       const std::optional<std::string>& body);
// Records in [platform] where the platform's programs are, for programs of the machine
// started without TANDOR_HOME.
bool WritePlatformHome(const std::filesystem::path& folder, const std::filesystem::path& home);
// The key lines that describe `drive` (its root as an absolute host path).
std::string DriveSectionBody(const Drive& drive);

// The machine of this process: loaded on first use from ChosenFolder(), creating the
// default machine when that folder has none.
const Machine& Current();
// The machine of this process when one was loaded already, else nothing (nothing is
// created).
const Machine* Loaded();

// Makes `folder` the machine of this process (tests, tools); the DOS state starts anew.
void UseFolder(const std::filesystem::path& folder);

// Writes a drive's label into machine.ini (the label services use it) and into Current().
bool WriteDriveLabel(char letter, const std::string& ansiLabel);

// An advisory lock on a host folder, held while it lives: read-change-replace steps of
// several programs on one machine take turns; a crashed holder's lock dies with it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// Called whenever Current() changes, so that layers above can drop what they keep.
void OnMachineChanged(void (*listener)());

// Reads machine.ini anew when another process changed it since Current() read it
// (the label utility writes labels from its own process).
void ReloadIfChanged();

}  // namespace tandor::machine
