// The template of the copy dialog.
#pragma once

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

tandor::user::DialogTemplate CopyDialog();

namespace copy_control {
inline constexpr int kObjects = 9001;
inline constexpr int kTarget = 9002;
}  // namespace copy_control

}  // namespace wtndr
