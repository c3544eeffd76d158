// The template of the extension associations, VERKNUEPFENBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> AssociationDialogs();

namespace association_control {
inline constexpr int kExtension = 231;
inline constexpr int kProgram = 232;
inline constexpr int kBrowse = 997;
inline constexpr int kRemove = 994;
}  // namespace association_control

}  // namespace wtndr
