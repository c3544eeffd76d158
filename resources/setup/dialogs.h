// The installer's window STARTDIALOG: the source and target directory, four options and
// the buttons Start, Abbruch and Hilfe.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtsetup {

std::vector<tandor::user::DialogTemplate> SetupDialogs();
void RegisterSetupDialogs();

}  // namespace wtsetup
