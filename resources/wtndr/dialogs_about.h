// The about box's templates, ABOUT640BOX and ABOUT800BOX, and the picture of its button
// 100 (bitmaps 1100 and, pressed, 3100).
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> AboutDialogs();
void RegisterAboutPicture();

namespace about_control {
inline constexpr int kProcessor = 3001;
inline constexpr int kMode = 3002;
inline constexpr int kMemory = 3003;
inline constexpr int kResources = 3004;
inline constexpr int kPictureButton = 100;
}  // namespace about_control

}  // namespace wtndr
