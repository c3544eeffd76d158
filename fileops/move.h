// The move command: the marked files and directories of the active panel into the other
// panel's directory on the same drive. Files go by the DOS rename service; a directory by
// making the same tree under the target, renaming every file into it and removing the
// emptied source tree. Paths are full DOS paths (ANSI).
//
// Subdirectories that the walk does not enter (hidden, system, read-only or archived ones,
// and links to directories, which DOS lists with the system bit) are renamed as a whole
// into the target tree: they keep their attributes and everything in them, and a link is
// moved as a link, never followed. One that cannot be renamed is told, and the source tree
// then stays.
#pragma once

#include <string>

#include "core/panel_state.h"

namespace wtndr {

struct ProgramState;

// F3 (1003) and button 903: the dialog and the move; then both panels read anew when
// something was moved, what was not moved still marked.
void MoveCommand(ProgramState& state);

// The move of every marked entry of the active panel into the other panel's directory;
// the progress window's cancel stops it before the next step.
void MoveObjects(ProgramState& state);

// One marked entry; a file that was moved loses its mark. False when the move could not
// get back to the active directory and must stop.
bool MoveObject(PanelEntry& entry);

// Makes `target` (an existing one is fine) and renames the files and the unwalked
// subdirectories of `source` into it. At the first one not moved the rest of the
// directory stays and false is answered.
bool MoveDirectoryFiles(std::string source, std::string target);

// Renames `source` to `target`, asking before an existing target file is replaced (when
// confirmCommands is on). True when it was moved; every failure is told.
bool MoveFileInTree(const std::string& source, const std::string& target);

}  // namespace wtndr
