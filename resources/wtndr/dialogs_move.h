// The template of the move dialog.
#pragma once

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

tandor::user::DialogTemplate MoveDialog();

}  // namespace wtndr
