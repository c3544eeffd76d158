// The file manager's dialog templates.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> WtndrDialogs();
void RegisterWtndrDialogs();

// The greeting's lines.
namespace intro_control {
inline constexpr int kScreen = 3001;
inline constexpr int kMode = 3002;
inline constexpr int kWindowsVersion = 3003;
inline constexpr int kProgramVersion = 3004;
}  // namespace intro_control

}  // namespace wtndr
