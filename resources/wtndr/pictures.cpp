/*
 * Draws the pictures of the button row and the program's icon from rows of palette letters and
 * registers them. Motifs such as the arrow, the page and the diskette are pasted onto a
 * transparent canvas; what is pasted later covers what lies below, so the order of the calls
 * matters. The table kButtons ties each picture to its label and, by position, to its id.
 * Registration walks that table and has ButtonBitmap make the button forms from each picture.
 */
#include "resources/wtndr/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/resources.h"
#include "resources/wtndr/button_face.h"
#include "resources/wtndr/ids.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using tandor::gdi::Image;
using namespace pixel_art;

// 16 by 11, with the tip in column 15 of row 5. The callers place it by these sizes, and Mirrored
// turns it to the left.
Image ArrowRight() {
  return Art({
      "          k     ",
      "          kk    ",
      "          kbk   ",
      "kkkkkkkkkkkbbk  ",
      "kbbbbbbbbbbbbbk ",
      "kbbbbbbbbbbbbbbk",
      "kbbbbbbbbbbbbbk ",
      "kkkkkkkkkkkbbk  ",
      "          kbk   ",
      "          kk    ",
      "          k     ",
  });
}

Image Diskette() {
  return Art({
      "kkkkkkkkkkkkkk  ",
      "kddkwwwwwwwkddk ",
      "kddkwwwwkkgkdddk",
      "kddkwwwwkkgkdddk",
      "kddkgggggggkdddk",
      "kddkkkkkkkkkdddk",
      "kddddddddddddddk",
      "kdkkkkkkkkkkkkdk",
      "kdkwwwwwwwwwwkdk",
      "kdkwbbbbbbbbwkdk",
      "kdkwwwwwwwwwwkdk",
      "kdkwbbbbbbbbwkdk",
      "kdkwwwwwwwwwwkdk",
      "kdkwwwwwwwwwwkdk",
      "kkkkkkkkkkkkkkkk",
  });
}

Image Page() {
  return Art({
      "kkkkkkkk    ",
      "kwwwwwwkk   ",
      "kwwwwwwkwk  ",
      "kwwwwwwkwwk ",
      "kwwwwwwkkkkk",
      "kwwwwwwwwwwk",
      "kwddddddddwk",
      "kwwwwwwwwwwk",
      "kwddddddddwk",
      "kwwwwwwwwwwk",
      "kwddddddddwk",
      "kwwwwwwwwwwk",
      "kwdddddwwwwk",
      "kwwwwwwwwwwk",
      "kkkkkkkkkkkk",
  });
}

// A pencil at 45 degrees with its point at (x, y), reaching `length` rows up and right.
void DrawPencil(Image& image, int x, int y, int length) {
  // Across the pencil, from its upper-left edge to its lower-right one.
  constexpr std::array<char, 5> kWood = {'k', 'w', 'w', 'g', 'k'};
  // The four arrays are read with the same index: 2 is the axis, 0 and 4 are the black edges. Each
  // letter has to be in the palette, or Ink makes it black.
  constexpr std::array<char, 5> kBody = {'k', 'y', 'y', 'o', 'k'};
  constexpr std::array<char, 5> kBand = {'k', 'w', 'g', 'd', 'k'};
  constexpr std::array<char, 5> kEraser = {'k', 'r', 'r', 'm', 'k'};
  // Each step goes one row up and one pixel right. For length 15, t = 0 and 1 are the lead, 2 to 4
  // wood, 5 to 10 body, 11 and 12 band, 13 and 14 eraser, and 15 the black end.
  for (int t = 0; t <= length; ++t) {
    const int halfWidth = std::min(2, (t + 1) / 2);  // the sharpened point widens
    for (int across = 0; across < 5; ++across) {
      const int fromAxis = std::abs(across - 2);
      // Trims the row to the cone: t = 0 leaves 1 pixel, t = 1 and 2 leave 3, and from t = 3 on
      // all 5 are drawn.
      if (fromAxis > halfWidth) continue;
      char c = kEraser[across];
      if (t < 2 || t == length) c = 'k';  // the lead and the end
      else if (t < 5) c = fromAxis == halfWidth ? 'k' : kWood[across];
      else if (t < length - 4) c = kBody[across];
      else if (t < length - 2) c = kBand[across];
      Plot(image, x + t + across - 2, y - t, Ink(c));
    }
  }
}

// The drive buttons mirror each other: for the left panel the diskette stands at the right edge
// and the arrow points left from the left edge. The arrow starts at row 9 and the diskette reaches
// down to row 14, so the arrow, pasted second, covers part of it.
Image DriveOfPanel(bool left) {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  const Image diskette = Diskette();
  Paste(picture, left ? diskette : Mirrored(diskette), left ? kPictureWidth - diskette.Width() : 0, 0);
  Image arrow = left ? Mirrored(ArrowRight()) : ArrowRight();
  Paste(picture, arrow, left ? 0 : kPictureWidth - arrow.Width(), 9);
  return picture;
}

Image Move() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  Paste(picture, Page(), 0, 0);
  // Pasted after the page, so the arrow lies over its lower right part and seems to lead out of
  // it.
  Paste(picture, ArrowRight(), 8, 9);
  return picture;
}

Image Edit() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  Paste(picture, Page(), 2, 2);
  // The axis runs from (8, 16) to (23, 1) in 15 steps. The pencil's right edge gets to x = 25
  // there, and Plot drops what falls outside the canvas.
  DrawPencil(picture, 8, 16, 15);
  return picture;
}

Image Copy() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  Paste(picture, Page(), 2, 0);
  // 8 to the right and 5 down from the first page, which it hides in columns 10 to 13 from row 5
  // on.
  Paste(picture, Page(), 10, 5);
  return picture;
}

// An A, a red arrow and a B in a field. The art is returned without a canvas, 24 by 14, and its
// three blank rows push the field down.
Image Rename() {
  return Art({
      "                        ",
      "                        ",
      "                        ",
      "kkkkkkkkkkkkkkkkkkkkkkkk",
      "kwwwwwwwwwwwwwwwwwwwwwwk",
      "kwwwkkwwwwwwwwwwwkkkkwwk",
      "kwwkkkkwwwwwwrwwwkkwkkwk",
      "kwkkwwkkwwwwwrrwwkkwkkwk",
      "kwkkwwkkwrrrrrrrwkkkkwwk",
      "kwkkkkkkwwwwwrrwwkkwkkwk",
      "kwkkwwkkwwwwwrwwwkkwkkwk",
      "kwkkwwkkwwwwwwwwwkkkkwwk",
      "kwwwwwwwwwwwwwwwwwwwwwwk",
      "kkkkkkkkkkkkkkkkkkkkkkkk",
  });
}

Image NewDirectory() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  Paste(picture, Art({
                     " kkkkk              ",
                     "kwyyyyk             ",
                     "kyyyyyykkkkkkkkkkkk ",
                     "kywwwwwwwwwwwwwwwwyk",
                     "kywyyyyyyyyyyyyyyyok",
                     "kywyyyyyyyyyyyyyyyok",
                     "kywyyyyyyyyyyyyyyyok",
                     "kywyyyyyyyyyyyyyyyok",
                     "kywyyyyyyyyyyyyyyyok",
                     "kywyyyyyyyyyyyyyyyok",
                     "kyoooooooooooooooook",
                     "kkkkkkkkkkkkkkkkkkkk",
                 }),
        0, 7);
  // The green plus takes columns 15 to 23 and rows 0 to 8. The folder's body starts at row 7 + 2 =
  // 9, so the plus stands on it and hides none of it.
  Paste(picture, Art({
                     "   kkk   ",
                     "   klk   ",
                     "   klk   ",
                     "kkkklkkkk",
                     "klllllllk",
                     "kkkklkkkk",
                     "   klk   ",
                     "   klk   ",
                     "   kkk   ",
                 }),
        15, 0);
  return picture;
}

// A bin, 18 by 19 and without a canvas, so ButtonBitmap is handed pictures of differing sizes.
Image Delete() {
  return Art({
      "       kkkkk      ",
      "       k   k      ",
      "  kkkkkkkkkkkkkk  ",
      " kwwwwwwwwwwwwwwk ",
      " kgggggggggggggdk ",
      " kkkkkkkkkkkkkkkk ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kwgdwgdwgdwgdk  ",
      "  kddddddddddddk  ",
      "   kkkkkkkkkkkk   ",
  });
}

Image Quit() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  Paste(picture, Art({
                     "kkkkkkkkkkkkk",
                     "kmkkyyyyyyymk",
                     "kmmmkkyyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmymkyyyymk",
                     "kmmmymkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmmmkyyyymk",
                     "kmmmkkyyyyymk",
                     "kmkkyyyyyyymk",
                     "kkkkkkkkkkkkk",
                 }),
        1, 0);
  // Comes after the door so that the arrow covers its right part and points out of it: the door
  // ends at column 13, the arrow at 23.
  Paste(picture, ArrowRight(), 8, 5);
  return picture;
}

// A blue disc with a white "i".
Image About() {
  Image picture = Transparent(kPictureWidth, kPictureHeight);
  // The centre lies between pixels, which keeps the disc symmetrical: columns 3 and 20 are equally
  // far from it.
  const double cx = 11.5, cy = 9.5, radius = 9.45;
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) {
      const double distance = std::hypot(x - cx, y - cy);
      // Blue up to 8.45 from the centre, then a black rim up to 9.45; the rest stays transparent.
      // In row 9, column 4 is about 7.5 away and blue, column 3 about 8.5 and black, column 2
      // about 9.5 and left out.
      if (distance <= radius - 1) picture.Set(x, y, tandor::gdi::Rgb(0, 0, 255));
      else if (distance <= radius) picture.Set(x, y, tandor::gdi::colors::kBlack);
    }
  // Four wide from column 10, so its middle falls on 11.5, the disc's cx.
  Paste(picture, Art({
                     " ww ",
                     " ww ",
                     "    ",
                     "www ",
                     " ww ",
                     " ww ",
                     " ww ",
                     " ww ",
                     " ww ",
                     "wwww",
                 }),
        10, 4);
  return picture;
}

Image Vello() {
  return Art({
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "kgggknnnnnnnnnnnnnnnnnnnnnnnnnnk",
      "kgwgknnnnwwwwwwwwwwwwwwwwnnnnnnk",
      "kgggknnnnnnnnnnnnnnnnnnnnnnnnnnk",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "kwkkkwkkkwkkwwwkkkwwwwwwwwwwwwwk",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "kgggggggggggggggggggggggggggggdk",
      "kgdddddddddddddgdgdddddddddddddk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdwkkkwkwwwwwwgdgdwoyyyywwwwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdttttttttttttgkgdwkkkkwkkwwwwk",
      "kgdtcccctccttttgkgdwwwwwwwwwwwwk",
      "kgdttttttttttttgdgdwkkkwkkkwwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdwkkkkwkkkwwwgdgdwkkkkkwkwwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdwoyyyywwwwwwgdgdwkkwkkkwwwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdwkkkkkwkkwwwgdgdwkkkkwkkkwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kgdwkkwkkkwwwwwgdgdwkkkwkwwwwwwk",
      "kgdwwwwwwwwwwwwgdgdwwwwwwwwwwwwk",
      "kggggggggggggggggggggggggggggggk",
      "kgkkkkgkkkkgkkkkgkkkkgkkkkgkkkkk",
      "kgkwdkgkwdkgkwdkgkwdkgkwdkgkwdkk",
      "kgkddkgkddkgkddkgkddkgkddkgkddkk",
      "kgkkkkgkkkkgkkkkgkkkkgkkkkgkkkkk",
      "kggggggggggggggggggggggggggggggk",
      "kddddddddddddddddddddddddddddddk",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
  });
}

// Holding a function instead of an image lets the table be constexpr; the drawing happens when the
// function is called.
struct Button {
  Image (*picture)();
  const char* label;
};

// The table's pointers take no argument, so each side needs a function of its own.
Image DriveOfLeftPanel() { return DriveOfPanel(true); }
Image DriveOfRightPanel() { return DriveOfPanel(false); }

// In the order of the button row, ids 901 to 910.
constexpr std::array<Button, 10> kButtons = {{
    {DriveOfLeftPanel, "F1"},
    {DriveOfRightPanel, "F2"},
    {Move, "F3"},
    {Edit, "F4"},
    {Copy, "F5"},
    {Rename, "F6"},
    {NewDirectory, "F7"},
    {Delete, "F8"},
    {Quit, "F9"},
    {About, "?"},
}};

// The button control loads its bitmaps by its own id plus these.
constexpr int kNormalBase = 1000;
constexpr int kPressedBase = 3000;
constexpr int kFocusedBase = 5000;

}  // namespace

void RegisterWtndrPictures() {
  struct Form {
    int idBase;
    ButtonState state;
  };
  constexpr std::array<Form, 3> kForms = {{{kNormalBase, ButtonState::kNormal},
                                           {kPressedBase, ButtonState::kPressed},
                                           {kFocusedBase, ButtonState::kFocused}}};
  // The position gives the id: i = 2, Move, becomes 1000 + 901 + 2 = 1903, then 3903 and 5903.
  // Reordering kButtons would give the buttons other pictures and labels.
  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i) {
    const Image picture = kButtons[i].picture();
    for (const Form& form : kForms)
      tandor::gdi::RegisterBitmap(form.idBase + kFirstButton + i,
                                  ButtonBitmap(picture, kButtons[i].label, form.state));
  }
  tandor::gdi::RegisterIcon("Vello", Vello());
}

}  // namespace wtndr
