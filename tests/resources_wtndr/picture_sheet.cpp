// Writes the file manager's pictures onto one PNG sheet, to be looked at: one row per
// button (normal, pressed, focused), the icon below, all scaled up by a whole factor.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/resources.h"
#include "resources/wtndr/pictures.h"

namespace {

using tandor::gdi::Image;

constexpr int kGap = 8;
constexpr int kColumns = 3;
// A cell includes the gap to its right and below, and the extra gap at the sheet's left and top
// completes the border. The sheet measures 8 + 3 * 68 = 212 by 8 + 11 * 40 = 448 pixels before
// scaling.
constexpr int kCellWidth = 60 + kGap;
constexpr int kCellHeight = 32 + kGap;
// Ten rows of buttons and one for the icon, whose 32 pixels set the cell height.
constexpr int kRows = 11;

struct Sheet {
  int width;
  int height;
  // Three bytes a pixel, row after row without padding; Put, Scaled and WritePng all rely on this
  // layout.
  std::vector<std::uint8_t> rgb;

  Sheet(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {
    for (std::size_t i = 0; i < rgb.size(); i += 3) {  // the desktop's teal shows transparency
      rgb[i] = 0;
      rgb[i + 1] = 128;
      rgb[i + 2] = 128;
    }
  }
  // Transparent pixels are skipped and leave the background as it is. The picture has to lie
  // wholly on the sheet.
  void Put(const Image& image, int left, int top) {
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        if (!image.Opaque(x, y)) continue;
        // On a sheet 212 wide, the pixel at 8, 8 starts at byte (8 * 212 + 8) * 3 = 5112.
        std::size_t at = (static_cast<std::size_t>(top + y) * width + left + x) * 3;
        tandor::gdi::Color c = image.Get(x, y);
        rgb[at] = static_cast<std::uint8_t>(tandor::gdi::Red(c));
        rgb[at + 1] = static_cast<std::uint8_t>(tandor::gdi::Green(c));
        rgb[at + 2] = static_cast<std::uint8_t>(tandor::gdi::Blue(c));
      }
  }
  // Whole-number division repeats each pixel as a square without blending: at factor 2, columns 4
  // and 5 both come from column 2. The factor must be at least 1, as it is divided by.
  Sheet Scaled(int factor) const {
    Sheet scaled(width * factor, height * factor);
    for (int y = 0; y < scaled.height; ++y)
      for (int x = 0; x < scaled.width; ++x)
        for (int channel = 0; channel < 3; ++channel)
          scaled.rgb[(static_cast<std::size_t>(y) * scaled.width + x) * 3 + channel] =
              rgb[(static_cast<std::size_t>(y / factor) * width + x / factor) * 3 + channel];
    return scaled;
  }
};

bool WritePng(const Sheet& sheet, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(sheet.width);
  image.height = static_cast<png_uint_32>(sheet.height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng that the rows follow each other without padding.
  return png_image_write_to_file(&image, path.c_str(), 0, sheet.rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.png [scale]\n", argv[0]);
    return 2;
  }
  // Text that is not a number gives 0 from atoi and is raised to 1, like a negative scale.
  const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  wtndr::RegisterWtndrPictures();
  Sheet sheet(kGap + kColumns * kCellWidth, kGap + kRows * kCellHeight);
  for (int button = 0; button < 10; ++button)
    for (int column = 0; column < kColumns; ++column)
      if (const Image* bitmap = tandor::gdi::FindBitmap(1901 + button + 2000 * column))
        sheet.Put(*bitmap, kGap + column * kCellWidth, kGap + button * kCellHeight);
  if (const Image* icon = tandor::gdi::FindIcon("Vello")) sheet.Put(*icon, kGap, kGap + 10 * kCellHeight);
  if (!WritePng(sheet.Scaled(scale), argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
