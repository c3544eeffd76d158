/*
 * Renders the system face through FreeType into one-bit glyphs, one for each of the 256 ANSI
 * bytes, while a Font is being constructed; measuring and drawing afterwards only read that table.
 * SystemFont builds the Font for the chosen height when it is first asked for and keeps it. The
 * FreeType face is opened once and shared by the sizes, and failure to open it ends the program.
 */
#include "platform/gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/text/text.h"

namespace tandor::gdi {
namespace {

constexpr const char* kFacePath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kBlankWidth = 4;
// Ascender plus descender of the face, in ems: the pixel size whose lines fit the cell.
constexpr double kLineEms = 1.164;
constexpr double kDescentEms = 0.236;

[[noreturn]] void FontMissing(const char* what) {
  std::fprintf(stderr, "tandor: the system font %s cannot be used (%s); install fonts-dejavu-core\n",
               kFacePath, what);
  std::exit(1);
}

struct Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  Face() {
    if (FT_Init_FreeType(&library)) FontMissing("FreeType");
    if (FT_New_Face(library, kFacePath, 0, &face)) FontMissing("cannot open");
  }
  ~Face() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

Face& TheFace() {
  static Face face;
  return face;
}

// Control characters and characters that fail to load give an empty glyph with advance 0, so they
// neither draw nor move the pen.
Glyph Render(FT_Face face, char32_t codePoint, int ascent) {
  Glyph g;
  if (codePoint < 0x20) return g;
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return g;
  FT_GlyphSlot slot = face->glyph;
  // FreeType counts advances in 64ths of a pixel; adding 32 rounds to the nearest: 480 (7.5
  // pixels) becomes 8.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.left = slot->bitmap_left;
  // bitmap_top counts upwards from the baseline, top downwards from the cell's top: ascent 12 and
  // bitmap_top 10 give row 2.
  g.top = ascent - slot->bitmap_top;
  g.width = static_cast<int>(slot->bitmap.width);
  g.height = static_cast<int>(slot->bitmap.rows);
  g.bits.resize(static_cast<std::size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    // Rows lie pitch bytes apart, eight pixels to a byte with the leftmost in the highest bit: x =
    // 10 is byte 1, shifted by 5.
    const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
    for (int x = 0; x < g.width; ++x)
      g.bits[static_cast<std::size_t>(y) * g.width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
  }
  return g;
}

int chosenHeight = 16;

}  // namespace

Font::Font(int cellHeight) : cellHeight_(cellHeight), glyphs_(256) {
  FT_Face face = TheFace().face;
  // Rounded down so that the lines fit: height 16 gives 13 pixels, a descent of 3.07 rounded up to
  // 4, and so an ascent of 12.
  int pixels = static_cast<int>(cellHeight / kLineEms);
  // Must precede the Render calls, since the shared face may still be set to another size.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
  ascent_ = cellHeight - static_cast<int>(std::ceil(pixels * kDescentEms));
  for (int c = 0; c < 256; ++c)
    glyphs_[c] = Render(face, text::CodePointForByte(text::CodePage::Ansi, static_cast<unsigned char>(c)),
                        ascent_);
  glyphs_[' '] = Glyph{kBlankWidth};
  int letters = 0;
  for (char c = 'a'; c <= 'z'; ++c) letters += glyphs_[static_cast<unsigned char>(c)].advance;
  for (char c = 'A'; c <= 'Z'; ++c) letters += glyphs_[static_cast<unsigned char>(c)].advance;
  averageWidth_ = (letters + 26) / 52;
}

int Font::TextWidth(std::string_view ansi) const {
  int width = 0;
  for (char c : ansi) width += glyphs_[static_cast<unsigned char>(c)].advance;
  return width;
}

void SetSystemFontHeight(int cellHeight) { chosenHeight = cellHeight; }

const Font& SystemFont() {
  // Entries are never removed, so a reference handed out stays valid after the height changes.
  static std::map<int, std::unique_ptr<Font>> fonts;
  auto& font = fonts[chosenHeight];
  if (!font) font = std::make_unique<Font>(chosenHeight);
  return *font;
}

}  // namespace tandor::gdi
