/*
 * Builds the window shown while copying and draws its picture from small pieces of pixel art. A
 * sheet is doubled in size and pasted above two folders with an arrow between them.
 * RegisterProgressDialog registers the finished bitmap and then the template that names it.
 */
#include "resources/wtndr/dialogs_progress.h"

#include "platform/gdi/resources.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace pixel_art;

// CopyDialog shows the same bitmap by the literal name, so a change here has to be made there as
// well.
constexpr const char* kPictureName = "#1105";

Image Folder() {
  return Art({
      "  kkkkkk        ",
      " kyyyyyyk       ",
      "kkkkkkkkkkkkkkkk",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kyyyyyyyyyyyyyok",
      "kooooooooooooook",
      "kkkkkkkkkkkkkkkk",
  });
}

Image Sheet() {
  return Art({
      "kkkkkkk   ",
      "kwwwwwkk  ",
      "kwwwwwkwk ",
      "kwwwwwkkkk",
      "kwbbbbbbwk",
      "kwwwwwwwwk",
      "kwbbbbbbwk",
      "kwwwwwwwwk",
      "kwbbbbbwwk",
      "kwwwwwwwwk",
      "kkkkkkkkkk",
  });
}

Image Arrow() {
  return Art({
      "        k   ",
      "        kk  ",
      "kkkkkkkkkrk ",
      "krrrrrrrrrrk",
      "kkkkkkkkkrk ",
      "        kk  ",
      "        k   ",
  });
}

// Turns each opaque pixel into a block of 2 by 2: the one at (3, 1) fills 6 to 7 across and 2 to 3
// down. Transparent pixels are skipped and stay transparent.
Image Doubled(const Image& picture) {
  Image twice = Transparent(2 * picture.Width(), 2 * picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Opaque(x, y)) FillRect(twice, 2 * x, 2 * y, 2, 2, picture.Get(x, y));
  return twice;
}

// A sheet on its way from one folder to the other.
Image ProgressPicture() {
  // The size in pixels is twice the 24 by 21 dialog units of the control that shows it.
  Image picture = Transparent(48, 42);
  // The doubled sheet is 20 wide, so x 14 centres it in 48.
  Paste(picture, Doubled(Sheet()), 14, 0);
  Paste(picture, Folder(), 0, 28);
  Paste(picture, Folder(), 32, 28);
  // The folders leave 16 to 31 free; the arrow of 12 starts at 18, with 2 pixels on either side.
  Paste(picture, Arrow(), 18, 31);
  return picture;
}

}  // namespace

DialogTemplate ProgressDialog(bool systemModal) {
  // The cancel button sits beside the picture, so the text lines keep their places.
  return {"ABORTPRINT", "kopiere", {55, 63, 194, 86},
          kDialogCaption | (systemModal ? kDialogSystemModal : 0u), {
              Static(progress_control::kSource, "", {8, 42, 177, 10}, kCentered | kNoPrefix),
              Static(progress_control::kTarget, "", {9, 54, 176, 10}, kCentered | kNoPrefix),
              Static(progress_control::kPercentage, "", {12, 67, 170, 9}, kCentered | kNoPrefix),
              BitmapPicture(progress_control::kPicture, kPictureName, {85, 7, 24, 21}),
              Button(progress_control::kCancel, "&Abbruch", {136, 7, 50, 21}),
          }};
}

// The modality is part of the template, so it is settled here, at registration, and not when the
// window opens.
void RegisterProgressDialog(bool systemModal) {
  tandor::gdi::RegisterBitmap(kPictureName, ProgressPicture());
  RegisterDialogTemplate(ProgressDialog(systemModal));
}

}  // namespace wtndr
