// The installer's rules on the typed paths, the preset options and the files it writes,
// free of any service so that they can be checked as a table. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wtsetup {

// The four options of the dialog, in the order of their check boxes 233 to 236.
struct Options {
  bool multimedia = false;      // 233: the build with sound becomes WTNDR.EXE
  bool updateWindows = false;   // 234: COMMDLG.DLL and the help program
  bool programGroup = false;    // 235: a Program Manager group
  bool asShell = false;         // 236: the file manager becomes the Windows shell
};

// Presets from the Windows version word (minor version in the high byte): 3.0 updates
// Windows' files and makes the group; from 3.1 on (minor 10) sound and the group; a minor
// version of 1 presets nothing. The shell is never preset.
Options PresetOptions(std::uint16_t windowsVersion);

// The source as typed: a text shorter than 3 characters gets a "\" (A: gives A:\); one
// longer than 3 loses a final "\".
std::string SourceDirectory(std::string_view typed);
// The target as typed, ending in "\".
std::string TargetDirectory(std::string_view typed);
// The source compared with the target without its final "\" (a root keeps it), exactly.
bool IsSameDirectory(std::string_view source, std::string_view target);
// The root of the target's drive: its first character and ":\".
std::string TargetDriveRoot(std::string_view target);
bool IsDriveRoot(std::string_view target);
// The directory levels below the drive, in order: C:\APPS\WTNDR\ gives APPS, WTNDR.
std::vector<std::string> DirectoryLevels(std::string_view target);
// The target without its final "\", the form DOS enters.
std::string WithoutFinalBackslash(std::string_view target);

struct InstallFile {
  std::string source;   // full path in the source directory
  std::string target;   // full path where it is written
};
struct InstallPlaces {
  std::string source;          // as SourceDirectory gives it
  std::string target;          // as TargetDirectory gives it
  std::string windowsDir;      // without a final "\"
  std::string systemDir;       // without a final "\"
};
// The files copied always, in their order.
std::vector<InstallFile> ProgramFiles(const InstallPlaces& places, bool multimedia);
// The files of the option that updates Windows, in their order.
std::vector<InstallFile> WindowsFiles(const InstallPlaces& places);

// What SYSTEM.INI's shell becomes when the file manager is the shell.
std::string ShellProgram(std::string_view target);

}  // namespace wtsetup
