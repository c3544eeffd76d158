// The user application menu's commands of the main window: adding the file under the bar
// (ANWINSTBOX), removing an entry (LOESCHMENUEBOX) and starting one (ANWENDERMENUEBOX).
// Each dialog is modal, owned by the main window, and reads the menu afresh.
#pragma once

namespace wtndr {

struct ProgramState;

// In a panel without entries there is nothing to add: the command does nothing.
void AddToUserMenu(ProgramState& state);        // 406
void RemoveFromUserMenu(ProgramState& state);   // 407
void OpenUserMenu(ProgramState& state);         // 553

}  // namespace wtndr
