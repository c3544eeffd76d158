// The templates of the two pattern dialogs of marking.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> MarkingDialogs();

// PLUSBOX and MINUSBOX.
namespace pattern_control {
inline constexpr int kPattern = 39;
inline constexpr int kFiles = 38;
inline constexpr int kDirectories = 37;
}  // namespace pattern_control

}  // namespace wtndr
