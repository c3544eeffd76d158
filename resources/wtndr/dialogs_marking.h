// The templates of the two pattern dialogs of marking.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> MarkingDialogs();

}  // namespace wtndr
