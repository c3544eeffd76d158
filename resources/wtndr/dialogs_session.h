// The template of the shell choice, VELLOSHELLBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> SessionDialogs();

namespace shell_control {
inline constexpr int kAsShell = 223;
inline constexpr int kProgramManager = 224;
}  // namespace shell_control

}  // namespace wtndr
