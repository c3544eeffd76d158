// The templates of the dialogs that start what the user types.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> LaunchDialogs();

}  // namespace wtndr
