// The copy command: the marked files and directories of the active panel into the other
// panel's directory or into a directory typed in the copy dialog.
#pragma once

#include <string>

#include "platform/framework/window.h"

namespace wtndr {

struct ProgramState;

// F5 (1005) and button 905: the copy, then the other panel read anew when something was
// copied, both panels invalidated and the scroll bar synchronised.
void CopyCommand(ProgramState& state);

// The whole operation with its dialog, owned by `owner`.
void CopyObjects(ProgramState& state, tandor::framework::Window* owner);

}  // namespace wtndr
