// Pictures held in memory: bitmaps, icons and cursors are data built into the program.
// A picture is drawn in code or written as pixel art: one string per row, one character
// per pixel, each character looked up in a palette.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "platform/gdi/color.h"

namespace tandor::gdi {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = colors::kWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Transparent pixels (icons, cursors) are not drawn.
  void Set(int x, int y, Color c) { At(x, y) = {c, true}; }
  void Clear(int x, int y) { At(x, y).opaque = false; }
  bool Opaque(int x, int y) const { return At(x, y).opaque; }
  Color Get(int x, int y) const { return At(x, y).color; }

  // Pixel art: a character missing from the palette is transparent; ' ' is the usual one.
  static Image FromArt(std::initializer_list<std::string_view> rows,
                       const std::map<char, Color>& palette);

 private:
  struct Dot {
    Color color = colors::kWhite;
    bool opaque = false;
  };
  Dot& At(int x, int y) { return dots_[static_cast<std::size_t>(y) * width_ + x]; }
  const Dot& At(int x, int y) const { return dots_[static_cast<std::size_t>(y) * width_ + x]; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Dot> dots_;
};

struct Cursor {
  Image image;
  int hotX = 0;
  int hotY = 0;
};

}  // namespace tandor::gdi
