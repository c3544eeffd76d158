// The template of the delete command's confirmation, LOESCHEN.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> DeleteDialogs();

namespace delete_control {
inline constexpr int kList = 101;  // what is to go
}  // namespace delete_control

}  // namespace wtndr
