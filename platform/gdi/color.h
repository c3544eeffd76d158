// Colours as the programs give them: 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace tandor::gdi {

using Color = std::uint32_t;

// Each component is cut to its low eight bits, so 256 becomes 0 and -1 becomes 255 instead of
// spilling into the neighbouring byte.
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Color c) { return c & 0xFF; }
constexpr int Green(Color c) { return (c >> 8) & 0xFF; }
constexpr int Blue(Color c) { return (c >> 16) & 0xFF; }

// The framebuffer keeps 0x00RRGGBB.
constexpr std::uint32_t ToPixel(Color c) {
  // Red and blue change places: Rgb(0, 128, 128) is 0x808000 and becomes 0x008080. Anything in the
  // top byte of c is dropped.
  return (static_cast<std::uint32_t>(Red(c)) << 16) | (static_cast<std::uint32_t>(Green(c)) << 8) |
         static_cast<std::uint32_t>(Blue(c));
}
constexpr Color FromPixel(std::uint32_t p) { return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

namespace colors {
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kLightGrey = Rgb(192, 192, 192);
constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kDarkBlue = Rgb(0, 0, 128);
constexpr Color kDesktop = Rgb(0, 128, 128);
}  // namespace colors

}  // namespace tandor::gdi
