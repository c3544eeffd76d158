// The file manager's dialog templates.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> WtndrDialogs();
void RegisterWtndrDialogs();

}  // namespace wtndr
