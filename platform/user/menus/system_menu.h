// The system menu of a dialog or message box: "Verschieben" and "Schließen", opened by a
// press on its box or by Alt+Space. It has the keyboard and the mouse while it is open;
// the item chosen is sent to the window as msg::kSysCommand.
#pragma once

#include "platform/user/messages.h"

namespace tandor::user {

// Opened by the mouse, a second press on the box within the double-click time closes the
// window, as a double-click there does; opened by the keys, the first item is highlighted.
void TrackSystemMenu(WindowHandle w, bool byMouse);

}  // namespace tandor::user
