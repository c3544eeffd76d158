// The file manager's dialog templates: WtndrDialogs() its greeting; the others stand
// beside their features in dialogs_*.h.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> WtndrDialogs();
// Once at start-up, after the pictures (the about box draws the program's icon): every
// dialog with the pictures it shows. The progress window is not among them; SetUpProgress
// registers it in its program's form.
void RegisterWtndrDialogs();

// The greeting's lines.
namespace intro_control {
inline constexpr int kScreen = 3001;
inline constexpr int kMode = 3002;
inline constexpr int kWindowsVersion = 3003;
inline constexpr int kProgramVersion = 3004;
}  // namespace intro_control

}  // namespace wtndr
