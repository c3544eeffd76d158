// The templates of the drive dialog and the disk information.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> DriveDialogs();
// Registers them the first time it is called.
void RegisterDriveDialogs();

}  // namespace wtndr
