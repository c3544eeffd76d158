// The cursors every program may use, drawn here in code: arrows, the hourglass, the
// start-up bicycle, the stop sign and the progress dials.
#include <cmath>
#include <numbers>

#include "platform/gdi/resources.h"

namespace tandor::gdi {
namespace {

constexpr int kSize = 32;
// The size is even, so no pixel is the exact middle; 15 is the upper left of the four around it.
constexpr int kCentre = 15;
constexpr Color kInk = colors::kBlack;
constexpr Color kPaper = colors::kWhite;

// A new Image starts with its dots filled, so they are cleared one by one; without that a cursor
// would be a solid square around its shape.
Image Blank() {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) image.Clear(x, y);
  return image;
}

void Plot(Image& image, int x, int y, Color c) {
  if (x >= 0 && y >= 0 && x < kSize && y < kSize) image.Set(x, y, c);
}

void Line(Image& image, double x0, double y0, double x1, double y1, Color c) {
  // One step more than the longer axis keeps neighbouring dots less than a pixel apart, so the
  // line has no gaps, and makes steps at least 1, so t never divides by zero. From (8, 20) to (14,
  // 11) the longer axis is 9, giving 10 steps and 11 plots, both ends included.
  int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    Plot(image, static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
         static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
  }
}

// A disc of `inside` with a ring of `ring`, radius r around (cx, cy).
void Disc(Image& image, int cx, int cy, double r, Color ring, Color inside) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // With r = 6 the inside reaches to distance 5 and the ring to 6.3: the dot 6 across and 1
      // down (6.08) belongs to the ring, the one 6 across and 2 down (6.32) stays clear.
      double d = std::hypot(x - cx, y - cy);
      if (d <= r - 1) Plot(image, x, y, inside);
      else if (d <= r + 0.3) Plot(image, x, y, ring);
    }
}

// The window system's arrow; `slim` draws the program's narrower one.
Cursor Arrow(bool slim) {
  Image image = Blank();
  int height = slim ? 18 : 16;
  for (int y = 0; y < height; ++y) {
    int width = slim ? y * 2 / 3 : y;
    for (int x = 0; x <= width; ++x) Plot(image, x, y, x == 0 || x == width ? kInk : kPaper);
  }
  // The width of the head's last row, computed as in the loop: 17 * 2 / 3 = 11 when slim,
  // otherwise 15. The row is then inked over to close the head.
  int tip = slim ? (height - 1) * 2 / 3 : height - 1;
  for (int x = 0; x <= tip; ++x) Plot(image, x, height - 1, kInk);
  // Starts three rows above the head's closing line and shifts right one dot every two rows. It
  // must come after that line, because its paper dots open the line where the tail joins the head.
  for (int y = height - 4; y < height + 7; ++y) {  // the tail
    int x = 4 + (y - height + 4) / 2;
    Plot(image, x, y, kInk);
    Plot(image, x + 1, y, kPaper);
    Plot(image, x + 2, y, kPaper);
    Plot(image, x + 3, y, kInk);
  }
  return {image, 0, 0};
}

Cursor Hourglass() {
  Image image = Blank();
  for (int x = 7; x <= 23; ++x) Plot(image, x, 3, kInk), Plot(image, x, 27, kInk);
  for (int y = 4; y <= 26; ++y) {
    // Runs from 7 at row 4 down to 0 at row 15 and back to 7 at row 26, which gives the two bulbs
    // and the neck.
    int half = std::abs(y - kCentre) * 7 / 11;
    for (int x = kCentre - half; x <= kCentre + half; ++x) {
      bool edge = x == kCentre - half || x == kCentre + half;
      // Rows 8 to 14 and 20 to 26 are filled with ink, so paper shows only in rows 4 to 7 and 17
      // to 19.
      bool sand = (y > kCentre + 4) || (y < kCentre && y > 7);
      Plot(image, x, y, edge ? kInk : sand ? kInk : kPaper);
    }
  }
  return {image, kCentre, kCentre};
}

Cursor Bicycle() {
  Image image = Blank();
  // The wheels come first, since their paper would cover the frame lines that run to the hubs.
  Disc(image, 8, 20, 6, kInk, kPaper);
  Disc(image, 23, 20, 6, kInk, kPaper);
  Line(image, 8, 20, 14, 11, kInk);
  Line(image, 14, 11, 23, 20, kInk);
  Line(image, 14, 11, 15, 20, kInk);
  Line(image, 8, 20, 15, 20, kInk);
  Line(image, 12, 9, 17, 9, kInk);
  Line(image, 21, 8, 23, 20, kInk);
  Line(image, 19, 8, 24, 8, kInk);
  return {image, kCentre, kCentre};
}

Cursor StopSign() {
  Image image = Blank();
  constexpr Color kRed = Rgb(192, 0, 0);
  for (int y = 2; y <= 28; ++y)
    for (int x = 2; x <= 28; ++x) {
      // The distance in steps along the axes cuts the square's corners off into an octagon: (2, 2)
      // has 26 and is left out, (2, 9) has 13 + 6 = 19 and is on the edge.
      int corner = std::abs(x - kCentre) + std::abs(y - kCentre);
      if (corner > 19) continue;
      bool edge = corner == 19 || x == 2 || x == 28 || y == 2 || y == 28;
      Plot(image, x, y, edge ? kInk : kRed);
    }
  for (int y = 13; y <= 17; ++y)
    for (int x = 7; x <= 23; ++x) Plot(image, x, y, kPaper);
  return {image, kCentre, kCentre};
}

// A dial whose hand points `eighths` of a turn clockwise from twelve; negative: no hand.
Cursor Dial(int eighths) {
  Image image = Blank();
  Disc(image, kCentre, kCentre, 13, kInk, kPaper);
  for (int i = 0; i < 8; ++i) {  // ticks
    // Sine goes to x and minus cosine to y because rows count downwards; i = 2 gives the tick from
    // (25, 15) to (27, 15), at three o'clock.
    double a = i * std::numbers::pi / 4;
    Line(image, kCentre + 10 * std::sin(a), kCentre - 10 * std::cos(a), kCentre + 12 * std::sin(a),
         kCentre - 12 * std::cos(a), kInk);
  }
  if (eighths >= 0) {
    double a = eighths * std::numbers::pi / 4;
    // The three lines start beside each other, across the hand's direction, and meet at its tip 9
    // pixels out.
    for (double off : {-0.4, 0.0, 0.4})
      Line(image, kCentre + off * std::cos(a), kCentre + off * std::sin(a),
           kCentre + 9 * std::sin(a), kCentre - 9 * std::cos(a), kInk);
  }
  Plot(image, kCentre, kCentre, kInk);
  return {image, kCentre, kCentre};
}

}  // namespace

void RegisterDrawnCursors() {
  RegisterCursor("arrow", Arrow(false));
  RegisterCursor("zeiger", Arrow(false));
  RegisterCursor("pfeil", Arrow(true));
  RegisterCursor("sand", Hourglass());
  RegisterCursor("vellochen", Bicycle());
  RegisterCursor("stopp", StopSign());
  RegisterCursor("p0", Dial(-1));
  // The index is the number of eighths: "p25" is entry 2 and points to three o'clock. "p1" has its
  // hand at twelve, whereas "p0" above has none.
  const char* dials[] = {"p1", "p12", "p25", "p37", "p50", "p62", "p75", "p87"};
  for (int i = 0; i < 8; ++i) RegisterCursor(dials[i], Dial(i));
}

}  // namespace tandor::gdi
