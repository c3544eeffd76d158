// The template of the shell choice, VELLOSHELLBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> SessionDialogs();

}  // namespace wtndr
