// The about box's templates, ABOUT640BOX and ABOUT800BOX, and the picture of its button
// 100 (bitmaps 1100 and, pressed, 3100).
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> AboutDialogs();
void RegisterAboutPicture();

}  // namespace wtndr
