// The template of the external editor's installation, EXTEDITINSTBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> EditorDialogs();

}  // namespace wtndr
