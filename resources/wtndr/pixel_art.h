// Helpers for the program's pictures: sixteen colours by letter for pixel art, pasting and
// mirroring, and a small bold pixel font for the labels on the buttons.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/gdi/image.h"

namespace wtndr::pixel_art {

using tandor::gdi::Color;
using tandor::gdi::Image;

// The letters of the pixel art: k black, w white, g light grey, d dark grey, r red,
// m maroon, y yellow, o olive, l lime, e green, b blue, n navy, c cyan, t teal,
// p magenta, u purple. Any other character (usually ' ') is transparent.
Image Art(std::initializer_list<std::string_view> rows);
// The colour of one letter of the pixel art (black for letters it does not know).
Color Ink(char letter);

Image Transparent(int width, int height);
Image Filled(int width, int height, Color colour);
// Sets one pixel; pixels outside the image are left out.
void Plot(Image& image, int x, int y, Color colour);
void FillRect(Image& image, int x, int y, int width, int height, Color colour);
// Pastes the opaque pixels of `picture` with its top-left corner at (x, y), clipped.
void Paste(Image& target, const Image& picture, int x, int y);
Image Mirrored(const Image& picture);

// Labels in 5×7 letters drawn bold (6 pixels a letter, 1 between letters).
constexpr int kLetterHeight = 7;
int LabelWidth(std::string_view label);
void DrawLabel(Image& image, int x, int y, std::string_view label, Color colour);

}  // namespace wtndr::pixel_art
