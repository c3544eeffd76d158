/*
 * Turns rows of letters into images and offers the drawing steps that larger pictures are put
 * together from. One table maps letters to colours for Art and Ink; the other holds the glyphs for
 * DrawLabel. Filling, pasting and lettering all set their pixels through Plot, which clips, so
 * they may run over an edge of the image. Pasting and mirroring skip pixels that are not opaque,
 * so the target keeps what it had there.
 */
#include "resources/wtndr/pixel_art.h"

#include <array>
#include <map>

namespace wtndr::pixel_art {
namespace {

using tandor::gdi::Rgb;

// The sixteen standard VGA colours. The map is built on the first call and then kept, so the
// returned reference stays valid.
const std::map<char, Color>& Palette() {
  static const std::map<char, Color> palette = {
      {'k', Rgb(0, 0, 0)},       {'w', Rgb(255, 255, 255)}, {'g', Rgb(192, 192, 192)},
      {'d', Rgb(128, 128, 128)}, {'r', Rgb(255, 0, 0)},     {'m', Rgb(128, 0, 0)},
      {'y', Rgb(255, 255, 0)},   {'o', Rgb(128, 128, 0)},   {'l', Rgb(0, 255, 0)},
      {'e', Rgb(0, 128, 0)},     {'b', Rgb(0, 0, 255)},     {'n', Rgb(0, 0, 128)},
      {'c', Rgb(0, 255, 255)},   {'t', Rgb(0, 128, 128)},   {'p', Rgb(255, 0, 255)},
      {'u', Rgb(128, 0, 128)},
  };
  return palette;
}

using Letter = std::array<std::string_view, kLetterHeight>;

// Only F, the digits 1 to 9 and ? have a glyph, which covers the labels in kButtons; any other
// character gives null.
const Letter* FindLetter(char c) {
  static const std::map<char, Letter> letters = {
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'1', {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"}},
      {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
      {'3', {" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "}},
      {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
      {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
      {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
      {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", " #   ", " #   "}},
      {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
      {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
      {'?', {" ### ", "#   #", "    #", "  ## ", "  #  ", "     ", "  #  "}},
  };
  auto found = letters.find(c);
  return found == letters.end() ? nullptr : &found->second;
}

// The glyphs are 5 columns wide; the sixth column is for the doubled stroke of DrawLetter.
constexpr int kLetterWidth = 6;
constexpr int kLetterGap = 1;

void DrawLetter(Image& image, int x, int y, const Letter& letter, Color colour) {
  for (int row = 0; row < kLetterHeight; ++row)
    for (int column = 0; column < static_cast<int>(letter[row].size()); ++column)
      if (letter[row][column] == '#') {
        Plot(image, x + column, y + row, colour);
        Plot(image, x + column + 1, y + row, colour);  // bold: every stroke two wide
      }
}

}  // namespace

Image Art(std::initializer_list<std::string_view> rows) { return Image::FromArt(rows, Palette()); }

// An unknown letter gives black instead of an error.
Color Ink(char letter) {
  auto found = Palette().find(letter);
  return found == Palette().end() ? tandor::gdi::colors::kBlack : found->second;
}

void Plot(Image& image, int x, int y, Color colour) {
  if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) image.Set(x, y, colour);
}

Image Transparent(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.Clear(x, y);
  return image;
}

Image Filled(int width, int height, Color colour) { return Image(width, height, colour); }

void FillRect(Image& image, int x, int y, int width, int height, Color colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) Plot(image, column, row, colour);
}

void Paste(Image& target, const Image& picture, int x, int y) {
  for (int row = 0; row < picture.Height(); ++row)
    for (int column = 0; column < picture.Width(); ++column)
      if (picture.Opaque(column, row)) Plot(target, x + column, y + row, picture.Get(column, row));
}

// Column c goes to width - 1 - c, 0 to 15 in a picture 16 wide, so it stays inside and Set needs
// no clipping.
Image Mirrored(const Image& picture) {
  Image mirrored = Transparent(picture.Width(), picture.Height());
  for (int row = 0; row < picture.Height(); ++row)
    for (int column = 0; column < picture.Width(); ++column)
      if (picture.Opaque(column, row))
        mirrored.Set(picture.Width() - 1 - column, row, picture.Get(column, row));
  return mirrored;
}

int LabelWidth(std::string_view label) {
  if (label.empty()) return 0;
  // The gap after the last letter is not counted: "F1" is 2 * (6 + 1) - 1 = 13 wide. An empty
  // label would come to -1 here, hence the return above.
  return static_cast<int>(label.size()) * (kLetterWidth + kLetterGap) - kLetterGap;
}

void DrawLabel(Image& image, int x, int y, std::string_view label, Color colour) {
  for (char c : label) {
    if (const Letter* letter = FindLetter(c)) DrawLetter(image, x, y, *letter, colour);
    // Moves on for a character without a glyph too, so that the space taken agrees with
    // LabelWidth.
    x += kLetterWidth + kLetterGap;
  }
}

}  // namespace wtndr::pixel_art
