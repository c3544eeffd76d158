/*
 * Builds pictures as a row-by-row array of dots, either filled with one colour or drawn from lines
 * of text through a palette.
 */
#include "platform/gdi/image.h"

#include <algorithm>

namespace tandor::gdi {

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height),
      dots_(static_cast<std::size_t>(width) * height, Dot{fill, true}) {}

Image Image::FromArt(std::initializer_list<std::string_view> rows,
                     const std::map<char, Color>& palette) {
  int width = 0;
  for (auto row : rows) width = std::max(width, static_cast<int>(row.size()));
  Image image(width, static_cast<int>(rows.size()));
  int y = 0;
  for (auto row : rows) {
    for (int x = 0; x < width; ++x) {
      // Short rows are padded with clear dots up to the widest one, and a character without a
      // palette entry is clear too.
      auto found = x < static_cast<int>(row.size()) ? palette.find(row[x]) : palette.end();
      if (found == palette.end())
        image.Clear(x, y);
      else
        image.Set(x, y, found->second);
    }
    ++y;
  }
  return image;
}

}  // namespace tandor::gdi
