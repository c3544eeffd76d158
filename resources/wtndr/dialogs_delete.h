// The template of the delete command's confirmation, LOESCHEN.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> DeleteDialogs();

}  // namespace wtndr
