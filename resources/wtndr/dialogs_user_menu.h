// The templates of the user application menu: adding an entry (ANWINSTBOX), removing one
// (LOESCHMENUEBOX) and the menu itself (ANWENDERMENUEBOX), which the launcher shows too.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> UserMenuDialogs();
// ANWENDERMENUEBOX alone, for the launcher.
tandor::user::DialogTemplate UserMenuListDialog();

}  // namespace wtndr
