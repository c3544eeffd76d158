/*
 * Turns typed paths into two fixed forms and derives from them the lists of files to copy. A
 * source loses its final backslash unless it is a root, while a target always ends in one; the
 * comparison, the splitting into levels and the shell path rely on these forms. The functions work
 * on their arguments alone and touch no disk.
 */
#include "setup/install_rules.h"

namespace wtsetup {
namespace {

bool EndsInBackslash(std::string_view text) { return !text.empty() && text.back() == '\\'; }

// Adds a backslash only where one is missing, so the root "A:\" and a directory such as
// "C:\WINDOWS" both join correctly.
std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!EndsInBackslash(path)) path += '\\';
  return path + std::string(name);
}

}  // namespace

Options PresetOptions(std::uint16_t windowsVersion) {
  // Windows 3.1 reports 0x0A03, which gives 10 here; 3.0 reports 0x0003, which gives 0.
  const int minor = windowsVersion >> 8;
  if (minor == 0) return {.updateWindows = true, .programGroup = true};
  if (minor > 1) return {.multimedia = true, .programGroup = true};
  return {};
}

std::string SourceDirectory(std::string_view typed) {
  std::string source(typed);
  // "A:" becomes "A:\", which then has exactly 3 characters and so keeps its backslash in the next
  // step. "C:\X\" becomes "C:\X".
  if (source.size() < 3) source += '\\';
  if (source.size() > 3 && EndsInBackslash(source)) source.pop_back();
  return source;
}

std::string TargetDirectory(std::string_view typed) {
  std::string target(typed);
  if (!EndsInBackslash(target)) target += '\\';
  return target;
}

std::string WithoutFinalBackslash(std::string_view target) {
  std::string path(target);
  if (path.size() > 3 && EndsInBackslash(path)) path.pop_back();
  return path;
}

bool IsSameDirectory(std::string_view source, std::string_view target) {
  return source == WithoutFinalBackslash(target);
}

std::string TargetDriveRoot(std::string_view target) {
  return std::string(1, target.empty() ? '\\' : target.front()) + ":\\";
}

// Expects the form TargetDirectory gives: "C:" has become "C:\" by then and counts as a root.
bool IsDriveRoot(std::string_view target) { return target.size() <= 3; }

std::vector<std::string> DirectoryLevels(std::string_view target) {
  std::vector<std::string> levels;
  std::size_t start = target.find('\\');
  if (start == std::string_view::npos) return levels;
  for (std::size_t end = target.find('\\', ++start); end != std::string_view::npos;
       start = end + 1, end = target.find('\\', start))
    levels.emplace_back(target.substr(start, end - start));
  return levels;
}

std::vector<InstallFile> ProgramFiles(const InstallPlaces& places, bool multimedia) {
  const auto fromSource = [&](std::string_view name) { return InDirectory(places.source, name); };
  const auto inTarget = [&](std::string_view name) { return InDirectory(places.target, name); };
  const auto inWindows = [&](std::string_view name) { return InDirectory(places.windowsDir, name); };
  // The multimedia choice changes only which file is read; both builds are installed as WTNDR.EXE.
  // Programs go to the target, while the help files, the library and the PIF go to the Windows
  // directory.
  return {
      {fromSource(multimedia ? "WTNDR31.EXE" : "WTNDR30.EXE"), inTarget("WTNDR.EXE")},
      {fromSource("WTNDRMO1.EXE"), inTarget("WTNDRMO1.EXE")},
      {fromSource("WTNDRST.EXE"), inTarget("WTNDRST.EXE")},
      {fromSource("SETUP.EXE"), inTarget("SETUP.EXE")},
      {fromSource("WTNDR.HLP"), inWindows("WTNDR.HLP")},
      {fromSource("WTSETUP.HLP"), inWindows("WTSETUP.HLP")},
      {fromSource("BWCC.DLL"), inWindows("BWCC.DLL")},
      {fromSource("B-DUMMY.PIF"), inWindows("B-DUMMY.PIF")},
  };
}

std::vector<InstallFile> WindowsFiles(const InstallPlaces& places) {
  return {
      {InDirectory(places.source, "COMMDLG.DLL"), InDirectory(places.systemDir, "COMMDLG.DLL")},
      {InDirectory(places.source, "WINHELP.EXE"), InDirectory(places.windowsDir, "WINHELP.EXE")},
      {InDirectory(places.source, "WINHELP.HLP"), InDirectory(places.windowsDir, "WINHELP.HLP")},
  };
}

std::string ShellProgram(std::string_view target) { return std::string(target) + "wtndr.EXE"; }

}  // namespace wtsetup
