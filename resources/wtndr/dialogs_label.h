// The templates of the volume label dialog and the diskette format dialog, and the
// diskette icon "disk1" they show.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> LabelDialogs();
// Registers them and the icon the first time it is called.
void RegisterLabelDialogs();

}  // namespace wtndr
