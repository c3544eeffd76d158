// The templates of the dialogs that start what the user types.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> LaunchDialogs();

namespace parameter_control {
inline constexpr int kDirectory = 232;
inline constexpr int kLine = 233;
}  // namespace parameter_control

// DOSDIREKTBOX and WINDIREKTBOX.
namespace direct_control {
inline constexpr int kDirectory = 303;
inline constexpr int kCommand = 103;
}  // namespace direct_control

}  // namespace wtndr
