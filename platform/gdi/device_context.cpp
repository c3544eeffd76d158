/*
 * Draws text, shapes, lines and pictures straight into the display's framebuffer. The public
 * drawing calls shift their coordinates by the origin, and nearly all of them end in
 * ForEachClipped, which cuts the area to each clip rectangle and then tells the display what was
 * touched. ScrollArea does its own clipping because there the order of rows and spans matters. The
 * clip list is cut to the screen when the context is made and can only shrink afterwards; the
 * pixel loops rely on this and check no bounds themselves.
 */
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tandor::gdi {
namespace {

Rect ScreenBounds(const display::Display& d) { return {0, 0, d.Screen().width, d.Screen().height}; }

// `count` pixels from `row` on, eight a store: the compiler at -O2 makes a plain fill loop
// store one pixel at a time, and the backgrounds are most of what painting draws.
typedef display::Pixel EightPixels __attribute__((vector_size(32)));
// The copy goes through memcpy because row + i need not be aligned for a vector. A count of 19
// makes two stores of eight and three single ones; zero or less writes nothing.
void FillPixels(display::Pixel* row, int count, display::Pixel pixel) {
  const EightPixels eight = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
  int i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(row + i, &eight, sizeof eight);
  for (; i < count; ++i) row[i] = pixel;
}

}  // namespace

// Keeps a pointer to the display, which must outlive the context. A clip list that is empty or
// wholly off the screen gives a context that draws nothing. The rectangles are taken as disjoint
// and not checked for it.
DeviceContext::DeviceContext(display::Display& display, Point origin, std::vector<Rect> clip)
    : display_(&display), origin_(origin) {
  Rect bounds = ScreenBounds(display);
  for (const Rect& r : clip) {
    Rect inside = Intersect(r, bounds);
    if (!inside.Empty()) clip_.push_back(inside);
  }
}

DeviceContext DeviceContext::ForScreen() {
  display::Display& d = display::Current();
  return DeviceContext(d, {0, 0}, {ScreenBounds(d)});
}

// Cutting disjoint rectangles by the same one leaves them disjoint, so that rule of clip_ holds.
// If none is left, later drawing has no effect.
void DeviceContext::IntersectClip(const Rect& r) {
  Rect screen = r.Offset(origin_.x, origin_.y);
  std::vector<Rect> kept;
  for (const Rect& c : clip_) {
    Rect inside = Intersect(c, screen);
    if (!inside.Empty()) kept.push_back(inside);
  }
  clip_ = std::move(kept);
}

// Asked anew at each use, so a context without its own font follows a later SetSystemFontHeight. A
// font that was set is borrowed and must outlive its use here.
const Font& DeviceContext::CurrentFont() const { return font_ ? *font_ : SystemFont(); }

// Calls fn with non-empty pieces in screen pixels, then reports one box around them all. Pieces at
// columns 0 to 10 and 90 to 100 are reported as 0 to 100, gap included; if no piece is left,
// nothing is reported.
template <typename Fn>
void DeviceContext::ForEachClipped(Rect screenRect, Fn&& fn) {
  Rect touched;
  for (const Rect& c : clip_) {
    Rect inside = Intersect(c, screenRect);
    if (inside.Empty()) continue;
    fn(inside);
    touched = Union(touched, inside);
  }
  if (!touched.Empty()) display_->Touch({touched.left, touched.top, touched.right, touched.bottom});
}

// A rectangle turned inside out counts as empty and draws nothing. Rectangle relies on this when
// the pen leaves no room for the inside.
void DeviceContext::FillScreenRect(const Rect& screenRect, std::uint32_t pixel) {
  auto& screen = display_->Screen();
  ForEachClipped(screenRect, [&](const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y) FillPixels(screen.Row(y) + r.left, r.Width(), pixel);
  });
}

void DeviceContext::DrawGlyph(const Glyph& g, int penX, int cellTop, std::uint32_t pixel) {
  if (g.width == 0) return;
  Rect box{penX + g.left, cellTop + g.top, penX + g.left + g.width, cellTop + g.top + g.height};
  auto& screen = display_->Screen();
  ForEachClipped(box, [&](const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
      // Bitmap rows count from the top of the uncut box, not of the clipped piece: with the box at
      // 10 and the piece starting at 13, reading starts at bitmap row 3.
      const std::uint8_t* bits = g.bits.data() + static_cast<std::size_t>(y - box.top) * g.width;
      display::Pixel* row = screen.Row(y);
      for (int x = r.left; x < r.right; ++x)
        row[x] = bits[x - box.left] ? pixel : row[x];  // written either way: a branch on ink and paper mispredicts
    }
  });
}

void DeviceContext::TextOut(int x, int y, std::string_view ansi) {
  const Font& font = CurrentFont();
  int width = font.TextWidth(ansi);
  int left = origin_.x + (align_ == TextAlign::Right ? x - width : x);
  int top = origin_.y + y;
  // The whole background is laid before the first glyph. Filled cell by cell, it would wipe out
  // ink that reaches over into the next cell.
  if (backMode_ == BackgroundMode::Opaque)
    FillScreenRect({left, top, left + width, top + font.CellHeight()}, ToPixel(backColor_));
  std::uint32_t ink = ToPixel(textColor_);
  for (char c : ansi) {
    const Glyph& g = font.GlyphOf(static_cast<unsigned char>(c));
    DrawGlyph(g, left, top, ink);
    left += g.advance;
  }
}

Size DeviceContext::TextExtent(std::string_view ansi) const {
  const Font& font = CurrentFont();
  return {font.TextWidth(ansi), font.CellHeight()};
}

void DeviceContext::Rectangle(const Rect& r) {
  if (r.Empty()) return;
  Rect screen = r.Offset(origin_.x, origin_.y);
  int w = pen_.width > 0 ? pen_.width : 0;
  if (!brush_.hollow)
    FillScreenRect({screen.left + w, screen.top + w, screen.right - w, screen.bottom - w},
                   ToPixel(brush_.color));
  if (w == 0) return;
  std::uint32_t ink = ToPixel(pen_.color);
  FillScreenRect({screen.left, screen.top, screen.right, screen.top + w}, ink);
  FillScreenRect({screen.left, screen.bottom - w, screen.right, screen.bottom}, ink);
  FillScreenRect({screen.left, screen.top, screen.left + w, screen.bottom}, ink);
  FillScreenRect({screen.right - w, screen.top, screen.right, screen.bottom}, ink);
}

void DeviceContext::FillRect(const Rect& r, Brush brush) {
  if (brush.hollow) return;
  FillScreenRect(r.Offset(origin_.x, origin_.y), ToPixel(brush.color));
}

// Flips the three colour bytes and keeps the top one. The clip rectangles must be disjoint here: a
// pixel lying in two would be flipped twice and look unchanged.
void DeviceContext::InvertRect(const Rect& r) {
  auto& screen = display_->Screen();
  ForEachClipped(r.Offset(origin_.x, origin_.y), [&](const Rect& c) {
    for (int y = c.top; y < c.bottom; ++y)
      for (display::Pixel* p = screen.Row(y) + c.left; p != screen.Row(y) + c.right; ++p) *p ^= 0xFFFFFF;
  });
}

void DeviceContext::LineTo(int x, int y) {
  Point from = pen_pos_;
  // Moved before any early return, so a chain of lines goes on from the right point even when the
  // pen draws nothing.
  pen_pos_ = {x, y};
  if (pen_.width <= 0) return;
  std::uint32_t ink = ToPixel(pen_.color);
  // A width of 3 puts one pixel on either side; a width of 2 gives 0 here, so the second pixel
  // falls to the right and below.
  int before = (pen_.width - 1) / 2;  // a wide pen is centred on the line
  auto stamp = [&](int px, int py) {
    int left = origin_.x + px - before, top = origin_.y + py - before;
    FillScreenRect({left, top, left + pen_.width, top + pen_.width}, ink);
  };
  if (from == pen_pos_) return;
  if (from.y == y || from.x == x) {  // straight lines as one rectangle of stamps
    // Gives a half-open range that holds the start and leaves out the end, in either direction: 2
    // to 5 becomes 2..5 (pixels 2, 3, 4), and 5 to 2 becomes 3..6 (pixels 5, 4, 3).
    auto span = [](int a, int b) { return a < b ? std::pair{a, b} : std::pair{b + 1, a + 1}; };
    auto [x0, x1] = from.y == y ? span(from.x, x) : std::pair{x, x + 1};
    auto [y0, y1] = from.x == x ? span(from.y, y) : std::pair{y, y + 1};
    int extra = pen_.width - 1;
    FillScreenRect({origin_.x + x0 - before, origin_.y + y0 - before,
                    origin_.x + x1 - before + extra, origin_.y + y1 - before + extra},
                   ink);
    return;
  }
  // Bresenham's line, with dy kept negative. Both tests use e2 from before the step, so one pass
  // can move in x and y together. From (0, 0) to (3, 1) it stamps (0, 0), (1, 0) and (2, 1), and
  // stops on reaching the end without stamping it.
  int dx = std::abs(x - from.x), dy = -std::abs(y - from.y);
  int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1;
  int err = dx + dy;
  for (Point p = from; p.x != x || p.y != y;) {
    stamp(p.x, p.y);
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, p.x += sx;
    if (e2 <= dx) err += dx, p.y += sy;
  }
}

void DeviceContext::SetPixel(int x, int y, Color c) {
  FillScreenRect({origin_.x + x, origin_.y + y, origin_.x + x + 1, origin_.y + y + 1}, ToPixel(c));
}

Color DeviceContext::GetPixel(int x, int y) const {
  auto& screen = display_->Screen();
  Point p{origin_.x + x, origin_.y + y};
  // Reading ignores the clip, so the screen's bounds have to be checked here.
  if (p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) return colors::kBlack;
  return FromPixel(screen.At(p.x, p.y));
}

namespace {

// One row of a scroll: the pixels of `span` (screen row y, columns left to right) take the
// pixels dx, dy away from them; those of the source off the screen are black.
void MoveRowSpan(display::Framebuffer& screen, int y, int left, int right, int dx, int dy) {
  display::Pixel* row = screen.Row(y) + left;
  int width = right - left;
  int sourceY = y - dy;
  if (sourceY < 0 || sourceY >= screen.height) {
    std::fill(row, row + width, 0);
    return;
  }
  // The source columns, cut to the screen. For columns 0 to 10 and dx = 4 they are 0 to 6; these
  // land on 4 to 10, and the first fill below blackens 0 to 4. The move must be memmove, as source
  // and target overlap when dy is 0.
  int from = std::max(left - dx, 0), to = std::min(right - dx, screen.width);
  if (from < to) std::memmove(row + (from + dx - left), screen.Row(sourceY) + from, (to - from) * sizeof(display::Pixel));
  // After the move, which may read the pixels these cover.
  std::fill(row, row + std::clamp(from + dx - left, 0, width), 0);
  std::fill(row + std::clamp(to + dx - left, 0, width), row + width, 0);
}

}  // namespace

// In place, row by row: rows are taken in the order that reads each source row before it is
// written (from the bottom when moving down), and the spans of one row likewise from the
// right when moving right, so that the result is that of moving a copy of the area.
void DeviceContext::ScrollArea(const Rect& area, int dx, int dy, const Rect& clip) {
  Rect source = area.Offset(origin_.x, origin_.y);
  Rect target = Intersect(source.Offset(dx, dy), clip.Offset(origin_.x, origin_.y));
  auto& screen = display_->Screen();
  target = Intersect(target, {0, 0, screen.width, screen.height});
  if (target.Empty()) return;
  std::vector<Rect> spans;
  for (const Rect& c : clip_)
    if (Rect inside = Intersect(c, target); !inside.Empty()) spans.push_back(inside);
  if (spans.empty()) return;
  // With any other dy a row is read from a different row, so the order of spans within it does not
  // matter.
  if (dy == 0)
    std::sort(spans.begin(), spans.end(),
              [dx](const Rect& a, const Rect& b) { return dx > 0 ? a.left > b.left : a.left < b.left; });
  bool down = dy > 0;
  // With target rows 10 to 13 and dy = 2, row 13 is written first, from row 11, before row 11 is
  // itself overwritten.
  for (int i = 0; i < target.Height(); ++i) {
    int y = down ? target.bottom - 1 - i : target.top + i;
    for (const Rect& s : spans)
      if (y >= s.top && y < s.bottom) MoveRowSpan(screen, y, s.left, s.right, dx, dy);
  }
  display_->Touch({target.left, target.top, target.right, target.bottom});
}

// Dots that are not opaque leave the screen as it was. Picture coordinates count from the uncut
// box, so a clipped picture keeps its place.
void DeviceContext::DrawImage(const Image& image, int x, int y) {
  Rect box{origin_.x + x, origin_.y + y, origin_.x + x + image.Width(), origin_.y + y + image.Height()};
  auto& screen = display_->Screen();
  ForEachClipped(box, [&](const Rect& r) {
    for (int py = r.top; py < r.bottom; ++py)
      for (int px = r.left; px < r.right; ++px)
        if (image.Opaque(px - box.left, py - box.top))
          screen.Row(py)[px] = ToPixel(image.Get(px - box.left, py - box.top));
  });
}

}  // namespace tandor::gdi
