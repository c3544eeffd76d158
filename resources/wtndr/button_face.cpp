/*
 * Composes a button's bitmap in layers: the raised or sunken face, then the picture and label
 * centred in their own areas, then the focus dots if wanted. Positions derive from the button and
 * picture sizes in the header, so a change there moves everything together.
 */
#include "resources/wtndr/button_face.h"

#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using tandor::gdi::Color;
using tandor::gdi::Image;
namespace colors = tandor::gdi::colors;
using namespace pixel_art;

constexpr int kBevel = 2;
// 1 + 2 = 3 pixels on each side, which leaves 54 x 24 of the 60 x 30 button for the content.
constexpr int kInset = 1 + kBevel;  // outline and bevel
constexpr int kInnerWidth = kButtonWidth - 2 * kInset;
constexpr int kInnerHeight = kButtonHeight - 2 * kInset;
constexpr int kPictureX = 3;  // within the inner area
constexpr int kLabelLeft = kPictureX + kPictureWidth;

// Black outline with the corners left out, as the window system's push buttons have;
// light on the top-left and shadow on the bottom-right (swapped when pressed).
Image Face(bool pressed) {
  Image face = Filled(kButtonWidth, kButtonHeight, colors::kLightGrey);
  const int right = kButtonWidth - 1;
  const int bottom = kButtonHeight - 1;
  FillRect(face, 1, 0, kButtonWidth - 2, 1, colors::kBlack);
  FillRect(face, 1, bottom, kButtonWidth - 2, 1, colors::kBlack);
  FillRect(face, 0, 1, 1, kButtonHeight - 2, colors::kBlack);
  FillRect(face, right, 1, 1, kButtonHeight - 2, colors::kBlack);
  const Color light = pressed ? colors::kGrey : colors::kWhite;
  const Color shadow = pressed ? colors::kWhite : colors::kGrey;
  // Each pass draws a ring one pixel further in: columns 1 and 58 first, then 2 and 57. Shadow
  // comes after light and so keeps the two corners they share.
  for (int i = 0; i < kBevel; ++i) {
    const int near = 1 + i;
    const int span = kButtonWidth - 2 - 2 * i;
    const int depth = kButtonHeight - 2 - 2 * i;
    FillRect(face, near, near, span, 1, light);
    FillRect(face, near, near, 1, depth, light);
    FillRect(face, near, bottom - 1 - i, span, 1, shadow);
    FillRect(face, right - 1 - i, near, 1, depth, shadow);
  }
  return face;
}

Image Content(const Image& picture, std::string_view label) {
  Image content = Transparent(kInnerWidth, kInnerHeight);
  Paste(content, picture, kPictureX + (kPictureWidth - picture.Width()) / 2,
        (kInnerHeight - picture.Height()) / 2);
  // 54 - 27 leaves 27 pixels. A label 15 wide starts at 27 + 6 = 33; one wider than 27 makes the
  // difference negative and runs back into the picture's area.
  const int labelSpace = kInnerWidth - kLabelLeft;
  DrawLabel(content, kLabelLeft + (labelSpace - LabelWidth(label)) / 2,
            (kInnerHeight - kLetterHeight) / 2, label, colors::kBlack);
  return content;
}

// A dotted frame just inside the bevel, as keyboard focus is shown on the window system.
void DrawFocusFrame(Image& face) {
  const int left = kInset + 1;
  const int top = kInset;
  const int right = kButtonWidth - kInset - 2;
  const int bottom = kButtonHeight - kInset - 1;
  for (int x = left; x <= right; x += 2) {
    face.Set(x, top, colors::kBlack);
    face.Set(x, bottom, colors::kBlack);
  }
  for (int y = top; y <= bottom; y += 2) {
    face.Set(left, y, colors::kBlack);
    face.Set(right, y, colors::kBlack);
  }
}

}  // namespace

Image ButtonBitmap(const Image& picture, std::string_view label, ButtonState state) {
  const bool pressed = state == ButtonState::kPressed;
  Image bitmap = Face(pressed);
  const int shift = pressed ? 1 : 0;
  // Pressed content moves one pixel right and down, along with the swapped bevel colours.
  Paste(bitmap, Content(picture, label), kInset + shift, kInset + shift);
  // Last, so that the dots lie over the content.
  if (state == ButtonState::kFocused) DrawFocusFrame(bitmap);
  return bitmap;
}

}  // namespace wtndr
