// Drawing into the screen through a device context: an origin (the client area's top left
// on the screen) and the clip rectangles where drawing may land. Coordinates given to a
// context are relative to its origin. The window system hands out contexts (platform/user);
// tests can make one over the whole screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/image.h"

namespace tandor::gdi {

struct Pen {
  Color color = colors::kBlack;
  int width = 1;  // 0 draws nothing
};

struct Brush {
  Color color = colors::kWhite;
  bool hollow = false;  // draws nothing inside
};

namespace brushes {
constexpr Brush kLightGrey{colors::kLightGrey};
constexpr Brush kWhite{colors::kWhite};
constexpr Brush kBlack{colors::kBlack};
constexpr Brush kHollow{colors::kWhite, true};
}  // namespace brushes

enum class BackgroundMode { Opaque, Transparent };
enum class TextAlign { Left, Right };

class DeviceContext {
 public:
  // `clip` in screen pixels; the screen's bounds clip in any case.
  DeviceContext(display::Display& display, Point origin, std::vector<Rect> clip);
  // A context over the whole screen of the current display.
  static DeviceContext ForScreen();

  Point Origin() const { return origin_; }
  // Restricts drawing further to `r` (context coordinates).
  void IntersectClip(const Rect& r);
  const std::vector<Rect>& Clip() const { return clip_; }

  void SetTextColor(Color c) { textColor_ = c; }
  Color TextColor() const { return textColor_; }
  void SetBackColor(Color c) { backColor_ = c; }
  Color BackColor() const { return backColor_; }
  void SetBackgroundMode(BackgroundMode m) { backMode_ = m; }
  BackgroundMode GetBackgroundMode() const { return backMode_; }
  void SetTextAlign(TextAlign a) { align_ = a; }
  TextAlign GetTextAlign() const { return align_; }
  void SetFont(const Font* font) { font_ = font; }
  const Font& CurrentFont() const;
  void SelectPen(Pen p) { pen_ = p; }
  void SelectBrush(Brush b) { brush_ = b; }
  Pen CurrentPen() const { return pen_; }
  Brush CurrentBrush() const { return brush_; }

  // Text in the system font: the cell's top at y; left-aligned text starts at x,
  // right-aligned text ends at x. Opaque mode fills the cells with the back colour.
  void TextOut(int x, int y, std::string_view ansi);
  Size TextExtent(std::string_view ansi) const;

  // Border in the pen, inside in the brush.
  void Rectangle(const Rect& r);
  void FillRect(const Rect& r, Brush brush);
  // Inverts every pixel; twice restores them.
  void InvertRect(const Rect& r);
  // A line in the pen, the end point excluded; a wide pen covers width pixels centred on it.
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  void LineTo(int x, int y);
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  // Moves the pixels of `area` by dx, dy; only pixels inside `clip` change, and what the
  // moved pixels left uncovered stays as it was. Both in context coordinates.
  void ScrollArea(const Rect& area, int dx, int dy, const Rect& clip);
  // Opaque pixels of the picture with its top left at x, y.
  void DrawImage(const Image& image, int x, int y);

 private:
  template <typename Fn>
  void ForEachClipped(Rect screenRect, Fn&& fn);
  void FillScreenRect(const Rect& screenRect, std::uint32_t pixel);
  void DrawGlyph(const Glyph& g, int penX, int cellTop, std::uint32_t pixel);

  display::Display* display_;
  Point origin_;
  std::vector<Rect> clip_;  // screen pixels, disjoint
  Color textColor_ = colors::kBlack;
  Color backColor_ = colors::kWhite;
  BackgroundMode backMode_ = BackgroundMode::Opaque;
  TextAlign align_ = TextAlign::Left;
  const Font* font_ = nullptr;
  Pen pen_;
  Brush brush_;
  Point pen_pos_;
};

}  // namespace tandor::gdi
