// The template of the copy dialog.
#pragma once

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

tandor::user::DialogTemplate CopyDialog();

}  // namespace wtndr
