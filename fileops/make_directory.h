// Making a directory in the active panel's directory.
#pragma once

namespace wtndr {

struct ProgramState;

// F7, command 1007 and button 907: the dialog, then the active panel read anew whatever
// was answered.
void MakeDirectoryCommand(ProgramState& state);

}  // namespace wtndr
