// The launcher's dialog templates: its window in the large form STARTDIALOG1 and the
// small one STARTDIALOG2, and the user menu ANWENDERMENUEBOX it shares with the file
// manager.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndrst {

std::vector<tandor::user::DialogTemplate> WtndrstDialogs();
void RegisterWtndrstDialogs();

}  // namespace wtndrst
