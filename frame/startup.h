// The file manager from its start-up checks to its shutdown: answers the exit code.
#pragma once

namespace wtndr {

int RunFileManager();

// SYSTEM.INI names another shell than the Program Manager: any value of another length
// than "PROGMAN.EXE".
bool SystemIniNamesOtherShell();

}  // namespace wtndr
