// The templates of the file search: the pattern dialog SUCHENDATEIENBOX and the list of
// hits GEFUNDENBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> SearchDialogs();

}  // namespace wtndr
