// The template of the external editor's installation, EXTEDITINSTBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> EditorDialogs();

namespace editor_control {
inline constexpr int kEditorFile = 261;
}  // namespace editor_control

}  // namespace wtndr
