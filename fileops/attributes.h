// Changing the attributes of the file under the cursor of the active panel.
#pragma once

namespace wtndr {

struct ProgramState;

// Command 107: directories are refused, files get the attributes dialog; then the active
// panel is read anew unless the dialog was cancelled.
void AttributesCommand(ProgramState& state);

}  // namespace wtndr
