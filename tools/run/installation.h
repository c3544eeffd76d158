// The installation of the file manager into the machine, done by the distribution's own
// installer: the distribution shows as the write-protected removable drive A: while the
// installer runs, scripted and headless, beside a headless Program Manager.
#pragma once

#include <filesystem>
#include <string>

namespace tandor::run {

// The directory the file manager is installed in: the Windows directory's WTNDR\.
std::string InstallDirectory();

// Installs unless the installed files of the installer's table match the distribution's
// in size, date and time and wtndr.INI is there; false, with what failed told on
// standard error, when the installation did not succeed.
bool EnsureInstalled(const std::filesystem::path& dist);

}  // namespace tandor::run
