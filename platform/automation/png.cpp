/*
 * Encodes a framebuffer with libpng as an 8-bit RGB file, row by row, and answers false when the
 * file cannot be opened or libpng reports an error.
 */
#include "platform/automation/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace tandor::automation {

bool WritePng(const std::filesystem::path& file, const display::Framebuffer& screen) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Built before setjmp, so that an error's jump back there skips no constructor and the vector is
  // still freed on return.
  std::vector<png_byte> row(static_cast<std::size_t>(screen.width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width), static_cast<png_uint_32>(screen.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < screen.height; ++y) {
    const display::Pixel* pixels = screen.Row(y);
    for (int x = 0; x < screen.width; ++x) {
      // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: the pixel 0x123456 becomes
      // the bytes 12 34 56.
      row[x * 3] = static_cast<png_byte>(pixels[x] >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace tandor::automation
