// The template of the move dialog.
#pragma once

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

tandor::user::DialogTemplate MoveDialog();

namespace move_control {
inline constexpr int kObjects = 9001;
inline constexpr int kTarget = 9002;
}  // namespace move_control

}  // namespace wtndr
