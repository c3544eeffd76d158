// Renaming the entry under the cursor of the active panel. Paths and names are ANSI.
#pragma once

namespace wtndr {

struct ProgramState;

// F6, command 1006 and button 906: the rename dialog, then the active panel read anew
// when something was renamed.
void RenameCommand(ProgramState& state);

}  // namespace wtndr
