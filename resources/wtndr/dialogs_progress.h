// The progress window's resource ABORTPRINT and its picture, for every program that shows
// the window (the file manager in both builds, the installer).
#pragma once

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

// The file manager with sound shows it system-modal; its build without sound and the
// installer do not.
tandor::user::DialogTemplate ProgressDialog(bool systemModal);
// Registers the template and the picture it shows.
void RegisterProgressDialog(bool systemModal);

// The controls of the window.
namespace progress_control {
inline constexpr int kSource = 33;
inline constexpr int kTarget = 55;
inline constexpr int kPercentage = 44;
inline constexpr int kPicture = 105;
inline constexpr int kCancel = 2;
}  // namespace progress_control

}  // namespace wtndr
