// The system font: a proportional face (DejaVu Sans) rendered without grey levels, so that
// every display and every run shows the same pixels. Cells are 16 pixels high with the
// dialog base units 8 x 16 and 20 with 10 x 20; the blank is 4 pixels wide in both.
// Glyphs are rendered once per size and kept.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tandor::gdi {

struct Glyph {
  int advance = 0;        // pen step in pixels
  int left = 0;           // first column of the bitmap, relative to the pen
  int top = 0;            // first row of the bitmap, relative to the cell top
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;  // 1 = ink, row after row
};

class Font {
 public:
  // cellHeight 16 or 20 (other heights scale the face alike).
  explicit Font(int cellHeight);
  int CellHeight() const { return cellHeight_; }
  int Ascent() const { return ascent_; }
  // An ANSI character.
  const Glyph& GlyphOf(unsigned char c) const { return glyphs_[c]; }
  int TextWidth(std::string_view ansi) const;
  // The average character width (the horizontal dialog base unit).
  int AverageWidth() const { return averageWidth_; }

 private:
  int cellHeight_;
  int ascent_ = 0;
  int averageWidth_ = 0;
  std::vector<Glyph> glyphs_;
};

// The system font of the machine's base units (8 x 16 small, 10 x 20 large).
const Font& SystemFont();
// Chooses the system font's cell height (16 or 20); the program entry sets it from the
// machine, tests may change it.
void SetSystemFontHeight(int cellHeight);

}  // namespace tandor::gdi
