// The system menu of a dialog or message box: "Verschieben" and "Schließen", opened by a
// press on its box or by Alt+Space. It has the keyboard and the mouse while it is open;
// the item chosen is sent to the window as msg::kSysCommand.
#pragma once

#include "platform/user/messages.h"

namespace tandor::user {

// Opened by the keys, its first item is highlighted; opened by a press on the box, the
// second press of a double-click there closes the window.
void TrackSystemMenu(WindowHandle w, bool byMouse);

}  // namespace tandor::user
