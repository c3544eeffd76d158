// The templates of the options: BESTBOX (confirmations), MAUSTAUSCHBOX (mouse buttons)
// and SORTIERBOX (sort order).
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> OptionDialogs();

}  // namespace wtndr
