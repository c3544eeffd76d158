/*
 * Supplies the about box in two sizes and the two faces of its picture button. The templates only
 * reserve the button's place; its faces are painted from the program's icon and registered as
 * bitmaps under numbers derived from the button's id.
 */
#include "resources/wtndr/dialogs_about.h"

#include <string>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "resources/wtndr/ids.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;
using namespace pixel_art;

constexpr int kPictureSide = 40;  // pixels, in both sizes of the box

// One layout for both base units; pictureUnits makes the picture button 40 pixels square.
DialogTemplate AboutBox(std::string name, std::string_view caption, int pictureUnitsX, int pictureUnitsY) {
  // A dialog unit is a quarter of the base width and an eighth of the base height. With 8 x 16, 20
  // units give 20 * 8 / 4 = 40 and 20 * 16 / 8 = 40 pixels; with 10 x 20, 16 units give the same.
  return {std::move(name), std::string(caption), {0, 0, 200, 140}, kDialogCaption | kDialogSystemMenu | kDialogCentered, {
      Static(-1, "Prozessortyp:", {10, 52, 76, 10}),
      Static(about_control::kProcessor, "", {90, 52, 100, 10}),
      Static(-1, "Windows-Modus:", {10, 64, 76, 10}),
      Static(about_control::kMode, "", {90, 64, 100, 10}),
      Static(-1, "Arbeitsspeicher:", {10, 76, 76, 10}),
      Static(about_control::kMemory, "", {90, 76, 100, 10}),
      Static(-1, "Systemressourcen:", {10, 88, 76, 10}),
      Static(about_control::kResources, "", {90, 88, 100, 10}),
      Button(kOkButton, "&OK", {36, 112, 56, 20}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {108, 112, 56, 20}, kTabStop),
      Button(about_control::kPictureButton, "", {10, 8, pictureUnitsX, pictureUnitsY}, 0),
      Static(-1, "Tandor for Windows", {40, 8, 150, 10}),
      Static(-1, "Windows-Tandor 3.01", {40, 19, 150, 10}),
      Static(-1, "Dateiverwaltung in zwei Fenstern", {40, 30, 150, 10}),
      Shade({8, 44, 184, 1}),
      Shade({8, 104, 184, 1}),
  }};
}

// The program's icon on a raised grey face; pressed, the face sinks and the icon moves.
tandor::gdi::Image PictureFace(bool pressed) {
  Image face = Filled(kPictureSide, kPictureSide, Ink('g'));
  const Color light = Ink(pressed ? 'd' : 'w');
  const Color dark = Ink(pressed ? 'w' : 'd');
  // Edges 1 and 2 make a bevel two pixels wide inside the outline. Where light and dark strips
  // cross, at top right and bottom left, light is plotted later and stays.
  for (int i = 1; i < kPictureSide - 1; ++i) {
    for (int edge : {1, 2}) {
      Plot(face, i, edge, light);
      Plot(face, edge, i, light);
      Plot(face, i, kPictureSide - 1 - edge, dark);
      Plot(face, kPictureSide - 1 - edge, i, dark);
    }
  }
  for (int i = 0; i < kPictureSide; ++i) {
    Plot(face, i, 0, Ink('k'));
    Plot(face, 0, i, Ink('k'));
    Plot(face, i, kPictureSide - 1, Ink('k'));
    Plot(face, kPictureSide - 1, i, Ink('k'));
  }
  // An icon 32 pixels wide leaves 4 on either side of the 40. If none is registered, the face
  // stays plain.
  if (const Image* icon = tandor::gdi::FindIcon("Vello")) Paste(face, *icon, pressed ? 5 : 4, pressed ? 5 : 4);
  return face;
}

}  // namespace

std::vector<DialogTemplate> AboutDialogs() {
  return {AboutBox("ABOUT640BOX", "über den Windows - Tandor"_ansi, 20, 20),
          AboutBox("ABOUT800BOX", "über den Windows - Tandor "_ansi, 16, 16)};
}

void RegisterAboutPicture() {
  // 1000 plus the id is the normal face, 3000 plus the id the pressed one; a new button id moves
  // both.
  tandor::gdi::RegisterBitmap(1000 + about_control::kPictureButton, PictureFace(false));
  tandor::gdi::RegisterBitmap(3000 + about_control::kPictureButton, PictureFace(true));
}

}  // namespace wtndr
