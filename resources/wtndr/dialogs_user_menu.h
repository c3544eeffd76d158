// The templates of the user application menu: adding an entry (ANWINSTBOX), removing one
// (LOESCHMENUEBOX) and the menu itself (ANWENDERMENUEBOX), which the launcher shows too.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> UserMenuDialogs();
// ANWENDERMENUEBOX alone, for the launcher.
tandor::user::DialogTemplate UserMenuListDialog();

// ANWINSTBOX; the lists of LOESCHMENUEBOX and ANWENDERMENUEBOX take the name's id.
namespace user_menu_control {
inline constexpr int kName = 235;
inline constexpr int kProgram = 236;
inline constexpr int kNumber = 237;
}  // namespace user_menu_control

}  // namespace wtndr
