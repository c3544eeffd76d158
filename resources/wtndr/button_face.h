// The 3-D faces of the program's bitmap buttons: a picture on the left, the key label on
// the right, in the three states the button control shows.
#pragma once

#include <string_view>

#include "platform/gdi/image.h"

namespace wtndr {

// Sized to fit the button row at 640 × 480, where the buttons stand 64 pixels apart.
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 30;
// The area a button's picture may use.
constexpr int kPictureWidth = 24;
constexpr int kPictureHeight = 20;

enum class ButtonState { kNormal, kPressed, kFocused };

tandor::gdi::Image ButtonBitmap(const tandor::gdi::Image& picture, std::string_view label,
                                ButtonState state);

}  // namespace wtndr
