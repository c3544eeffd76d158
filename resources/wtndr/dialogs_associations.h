// The template of the extension associations, VERKNUEPFENBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> AssociationDialogs();

}  // namespace wtndr
