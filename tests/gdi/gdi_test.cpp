/*
 * Checks drawing on a 640 x 480 headless screen by comparing single pixels before and after each
 * call. Most drawing tests start from a known background: a pattern in which every pixel differs,
 * or one plain colour. Rectangles leave out their right and bottom edges, and a context adds its
 * origin to the coordinates it is given, while its clip is in screen pixels. Scrolling is tested
 * twice, against a formula and against a slow reference that copies first. Fonts, cursors and
 * bitmaps are checked through their lookups.
 */
#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"
#include "platform/gdi/resources.h"
#include "platform/text/text.h"

namespace tandor::gdi {
namespace {

using namespace text::literals;

class Drawing : public ::testing::Test {
 protected:
  // Returns a bool only so that it can initialise a member, which makes it run before `dc` is
  // built.
  static bool FreshScreen() {
    display::Open("headless", 640, 480);
    SetSystemFontHeight(16);
    return true;
  }
  display::Framebuffer& Screen() { return display::Current().Screen(); }
  // Every pixel different, so that a moved pixel shows where it came from.
  void FillPattern() {
    // Rows are 640 wide, so y * 1000 + x never repeats; the largest value, 479639, still fits into
    // 24 bits.
    for (int y = 0; y < Screen().height; ++y)
      for (int x = 0; x < Screen().width; ++x) Screen().Row(y)[x] = static_cast<display::Pixel>(y * 1000 + x);
  }
  bool fresh_ = FreshScreen();  // before dc, which draws on that screen
  DeviceContext dc = DeviceContext::ForScreen();
};

TEST_F(Drawing, InvertingTwiceRestoresEveryPixel) {
  FillPattern();
  dc.TextOut(30, 40, "Verzeichnis-zurück"_ansi);
  auto before = Screen().pixels;
  dc.InvertRect({23, 41, 297, 56});
  EXPECT_NE(before, Screen().pixels);
  EXPECT_EQ(Screen().At(23, 41), before[41 * 640 + 23] ^ 0xFFFFFF);
  dc.InvertRect({23, 41, 297, 56});
  EXPECT_EQ(before, Screen().pixels);
}

TEST_F(Drawing, ClipAndOriginLimitWhereDrawingLands) {
  FillPattern();
  auto before = Screen().pixels;
  DeviceContext client(display::Current(), {100, 50}, {{100, 50, 200, 100}, {300, 50, 310, 60}});
  // With the origin added, the rectangle covers x 50..499 and y 0..449 on the screen, more than
  // both clip parts, so the clip alone decides what turns black.
  client.FillRect({-50, -50, 400, 400}, brushes::kBlack);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      bool inside = Rect{100, 50, 200, 100}.Contains({x, y}) || Rect{300, 50, 310, 60}.Contains({x, y});
      ASSERT_EQ(Screen().At(x, y), inside ? 0u : before[y * 640 + x]) << x << "," << y;
    }
}

struct ScrollCase {
  const char* name;
  Rect area;
  int dy;
  Rect clip;
};

class Scrolling : public Drawing, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scrolling, MovesExactlyTheClippedPixels) {
  const ScrollCase& c = GetParam();
  FillPattern();
  auto before = Screen().pixels;
  DeviceContext client(display::Current(), {5, 7}, {{0, 0, 640, 480}});
  client.ScrollArea(c.area, 0, c.dy, c.clip);
  // Area and clip are relative to the origin. For "down" the moved area is {26, 63, 304, 350} and
  // the clip {26, 49, 304, 350}, so the target starts at row 63 and takes that row from 48.
  Rect target = Intersect(c.area.Offset(5, 7 + c.dy), c.clip.Offset(5, 7));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Pixels outside the target keep their old value, also those the area has moved away from:
      // scrolling does not clear them.
      auto expected = target.Contains({x, y}) ? before[(y - c.dy) * 640 + x] : before[y * 640 + x];
      ASSERT_EQ(Screen().At(x, y), expected) << c.name << " at " << x << "," << y;
    }
}

// The panels' line steps: a row height of 15, the list box of a 640 x 480 screen.
INSTANTIATE_TEST_SUITE_P(
    LineSteps, Scrolling,
    ::testing::Values(ScrollCase{"down", {21, 41, 299, 328}, 15, {21, 42, 299, 343}},
                      ScrollCase{"up", {21, 56, 299, 343}, -15, {21, 41, 299, 343}},
                      ScrollCase{"clip inside the area", {21, 41, 299, 343}, -15, {50, 100, 120, 200}},
                      ScrollCase{"clip outside", {21, 41, 299, 343}, 15, {400, 0, 500, 40}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the spaces of the case names
      // are replaced.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// The scroll as it was first written: a copy of every source pixel (black off the screen),
// then each pixel of the target inside the context's clip set from the copy.
void ScrollPixelByPixel(display::Framebuffer& screen, Point origin, const std::vector<Rect>& contextClip,
                        const Rect& area, int dx, int dy, const Rect& clip) {
  Rect target = Intersect(area.Offset(origin.x + dx, origin.y + dy), clip.Offset(origin.x, origin.y));
  target = Intersect(target, {0, 0, screen.width, screen.height});
  if (target.Empty()) return;
  // The whole source is copied before anything is written, so overlapping source and target cannot
  // spoil each other in any direction.
  std::vector<display::Pixel> moved;
  for (int y = target.top - dy; y < target.bottom - dy; ++y)
    for (int x = target.left - dx; x < target.right - dx; ++x)
      moved.push_back(x >= 0 && y >= 0 && x < screen.width && y < screen.height ? screen.At(x, y) : 0);
  for (const Rect& c : contextClip) {
    // Cut to the target, so that the index into `moved`, counted from the target's top left
    // corner, stays in range.
    Rect r = Intersect(Intersect(c, {0, 0, screen.width, screen.height}), target);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        screen.Row(y)[x] = moved[static_cast<std::size_t>(y - target.top) * target.Width() + (x - target.left)];
  }
}

struct MoveCase {
  Point origin;
  std::vector<Rect> contextClip;  // screen pixels, disjoint
  Rect area;
  int dx, dy;
  Rect clip;
};

TEST_F(Drawing, RowWiseScrollMatchesThePixelWiseOne) {
  // A moved pixel can cross from one clip part into another. With dx = 40, (330, 150) in the right
  // part comes from (290, 150) in the left, which is itself overwritten from (250, 150); finishing
  // one part before the other in the wrong order would copy moved pixels.
  const std::vector<Rect> twoSides{{0, 0, 320, 480}, {320, 100, 640, 300}};
  // These parts leave a hole at x 100..199, y 50..59, which must stay untouched while pixels are
  // taken from it.
  const std::vector<Rect> stripes{{0, 0, 640, 50}, {0, 50, 100, 60}, {200, 50, 640, 60}, {0, 60, 640, 480}};
  const std::vector<Rect> whole{{0, 0, 640, 480}};
  // The cases move both ways along each axis and diagonally, then over the screen's edges. With
  // origin (-20, -10) and a move of (30, 25), the target pixel (10, 15) has its source at (-20,
  // -10) and becomes black. An empty clip list draws nothing.
  const MoveCase cases[] = {
      {{0, 0}, whole, {21, 41, 299, 328}, 0, 15, {21, 42, 299, 343}},
      {{0, 0}, whole, {21, 56, 299, 343}, 0, -15, {21, 41, 299, 343}},
      {{5, 7}, whole, {0, 0, 300, 200}, 3, 2, {0, 0, 640, 480}},
      {{5, 7}, whole, {0, 0, 300, 200}, -3, -2, {0, 0, 640, 480}},
      {{0, 0}, whole, {10, 10, 200, 20}, 7, 0, {0, 0, 640, 480}},
      {{0, 0}, whole, {10, 10, 200, 20}, -7, 0, {0, 0, 640, 480}},
      {{0, 0}, twoSides, {100, 50, 500, 400}, 0, 15, {0, 0, 640, 480}},
      {{0, 0}, twoSides, {100, 50, 500, 400}, 0, -15, {0, 0, 640, 480}},
      {{0, 0}, twoSides, {100, 50, 500, 400}, 40, 0, {0, 0, 640, 480}},
      {{0, 0}, twoSides, {100, 50, 500, 400}, -40, 0, {0, 0, 640, 480}},
      {{0, 0}, stripes, {50, 40, 400, 70}, 30, 0, {0, 0, 640, 480}},
      {{0, 0}, stripes, {50, 40, 400, 70}, -30, 0, {0, 0, 640, 480}},
      {{0, 0}, stripes, {50, 40, 400, 70}, 9, 5, {60, 0, 380, 480}},
      {{0, 0}, stripes, {50, 40, 400, 70}, -9, -5, {60, 0, 380, 480}},
      {{-20, -10}, whole, {0, 0, 100, 100}, 30, 25, {0, 0, 700, 500}},  // source off the screen
      {{600, 440}, whole, {0, 0, 100, 100}, -30, -25, {-50, -50, 100, 100}},
      {{0, 0}, whole, {-40, 0, 100, 60}, 60, 0, {0, 0, 640, 480}},
      {{0, 0}, whole, {600, 0, 700, 60}, -70, 0, {0, 0, 640, 480}},
      {{0, 0}, whole, {0, -30, 100, 50}, 0, 40, {0, 0, 640, 480}},
      {{0, 0}, whole, {0, 450, 100, 500}, 0, -40, {0, 0, 640, 480}},
      {{0, 0}, whole, {0, 0, 100, 100}, 0, 600, {0, 0, 640, 480}},  // nothing left on the screen
      {{0, 0}, whole, {0, 0, 100, 100}, 0, 0, {0, 0, 640, 480}},
      {{0, 0}, {}, {0, 0, 100, 100}, 0, 5, {0, 0, 640, 480}},
  };
  for (const MoveCase& c : cases) {
    FillPattern();
    // A copy of the pattern, so the reference and the real scroll start from equal pixels; the
    // loop refills the screen because the last case changed it.
    display::Framebuffer expected = Screen();
    ScrollPixelByPixel(expected, c.origin, c.contextClip, c.area, c.dx, c.dy, c.clip);
    DeviceContext client(display::Current(), c.origin, c.contextClip);
    client.ScrollArea(c.area, c.dx, c.dy, c.clip);
    ASSERT_EQ(Screen().pixels, expected.pixels)
        << "origin " << c.origin.x << "," << c.origin.y << " area " << c.area.left << "," << c.area.top
        << " by " << c.dx << "," << c.dy;
  }
}

TEST_F(Drawing, RightAlignedTextEndsAtX) {
  dc.FillRect({0, 0, 640, 480}, brushes::kLightGrey);
  std::string_view sizeText = "<Verzeichnis-zurück>"_ansi;
  int width = dc.TextExtent(sizeText).width;
  dc.SetTextAlign(TextAlign::Right);
  dc.TextOut(230, 60, sizeText);
  // The 16 rows are the font's cell height. The opaque background fills the whole cell, so the
  // edges can be tested on every row, even where a letter has no ink: the last column is 229 and
  // the first 230 - width.
  for (int y = 60; y < 76; ++y) {
    EXPECT_EQ(FromPixel(Screen().At(230, y)), colors::kLightGrey);
    EXPECT_NE(FromPixel(Screen().At(229, y)), colors::kLightGrey);
    EXPECT_EQ(FromPixel(Screen().At(229 - width, y)), colors::kLightGrey);
    EXPECT_NE(FromPixel(Screen().At(230 - width, y)), colors::kLightGrey);
  }
}

TEST_F(Drawing, TextColourOnOpaqueWhiteOrOnWhatWasThere) {
  const Color red = Rgb(200, 0, 0);
  for (auto mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    // Painted anew for each mode, or the white left by the opaque round would show through in the
    // transparent one.
    dc.FillRect({0, 0, 640, 480}, brushes::kLightGrey);
    dc.SetTextColor(red);
    dc.SetBackgroundMode(mode);
    std::string_view line = "»Größe´®"_ansi;
    dc.TextOut(10, 10, line);
    int ink = 0;
    Color paper = mode == BackgroundMode::Opaque ? colors::kWhite : colors::kLightGrey;
    for (int y = 10; y < 26; ++y)
      for (int x = 10; x < 10 + dc.TextExtent(line).width; ++x) {
        Color c = FromPixel(Screen().At(x, y));
        // No blended shades are allowed: each pixel is either the text colour or the paper.
        ASSERT_TRUE(c == red || c == paper) << x << "," << y;
        ink += c == red;
      }
    // Without this the test would also pass if no text were drawn at all.
    EXPECT_GT(ink, 40);
  }
}

TEST(SystemFont, CellsBlankAndGermanCharacters) {
  for (int height : {16, 20}) {
    Font font(height);
    EXPECT_EQ(font.CellHeight(), height);
    // 276 / 69 gives 4 pixels for a space, at both heights.
    EXPECT_EQ(font.TextWidth(std::string(69, ' ')), 276);
    for (unsigned char c : "äöüÄÖÜß»´®"_ansi) {
      const Glyph& g = font.GlyphOf(c);
      EXPECT_GT(g.advance, 0) << int(c);
      // Ink is required so that a character the font lacks does not pass as a blank glyph; the two
      // checks below keep it inside the cell.
      EXPECT_GT(std::count(g.bits.begin(), g.bits.end(), 1), 0) << int(c);
      EXPECT_GE(g.top, 0) << int(c);
      EXPECT_LE(g.top + g.height, height) << int(c);
    }
    EXPECT_GT(font.TextWidth("WWW"), font.TextWidth("iii"));  // proportional
  }
  EXPECT_EQ(&SystemFont().GlyphOf('a'), &SystemFont().GlyphOf('a'));  // rendered once
}

TEST_F(Drawing, RectangleAndLines) {
  dc.FillRect({0, 0, 640, 480}, brushes::kLightGrey);
  dc.Rectangle({20, 40, 300, 345});
  EXPECT_EQ(FromPixel(Screen().At(20, 40)), colors::kBlack);
  // Right and bottom are left out, so 299 and 344 are the last border pixels and (300, 345) keeps
  // the background.
  EXPECT_EQ(FromPixel(Screen().At(299, 344)), colors::kBlack);
  EXPECT_EQ(FromPixel(Screen().At(21, 41)), colors::kWhite);
  EXPECT_EQ(FromPixel(Screen().At(298, 343)), colors::kWhite);
  EXPECT_EQ(FromPixel(Screen().At(300, 345)), colors::kLightGrey);

  const Color grey = Rgb(136, 136, 136);
  dc.SelectPen({grey, 3});
  dc.MoveTo(18, 38);
  dc.LineTo(300, 38);  // a 3-pixel line covers y 37..39, x from 17 up to the end point
  for (int y = 36; y <= 40; ++y) EXPECT_EQ(FromPixel(Screen().At(100, y)) == grey, y >= 37 && y <= 39) << y;
  EXPECT_EQ(FromPixel(Screen().At(300, 38)), grey);
  EXPECT_NE(FromPixel(Screen().At(301, 38)), grey);
  // The thin pen differs from the wide one: it leaves out its end point, while the 3-pixel line
  // above still covers x = 300.
  dc.SelectPen({colors::kBlack, 1});
  dc.MoveTo(400, 10);
  dc.LineTo(400, 20);
  EXPECT_EQ(FromPixel(Screen().At(400, 10)), colors::kBlack);
  EXPECT_EQ(FromPixel(Screen().At(400, 19)), colors::kBlack);
  EXPECT_EQ(FromPixel(Screen().At(400, 20)), colors::kLightGrey);  // the end point is left out
}

TEST(Cursors, AllDrawnWithTheirHotSpots) {
  // Has to come before the lookups, as FindCursor returns null for a name it does not know.
  RegisterDrawnCursors();
  for (const char* name : {"zeiger", "pfeil", "sand", "vellochen", "stopp", "p0", "p1", "p12", "p25",
                           "p37", "p50", "p62", "p75", "p87"}) {
    const Cursor* c = FindCursor(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->image.Width(), 32);
    EXPECT_EQ(c->image.Height(), 32);
    bool arrow = std::string_view(name) == "zeiger" || std::string_view(name) == "pfeil";
    EXPECT_EQ(c->hotX, arrow ? 0 : 15) << name;
    EXPECT_EQ(c->hotY, arrow ? 0 : 15) << name;
  }
  EXPECT_NE(FindCursor("PFEIL"), nullptr);  // names match in any case
  // The hand, 7 pixels from the centre, turns clockwise one eighth per dial.
  auto ink = [](const char* name, int x, int y) {
    const Image& i = FindCursor(name)->image;
    return i.Opaque(x, y) && i.Get(x, y) == colors::kBlack;
  };
  const char* dials[] = {"p1", "p12", "p25", "p37", "p50", "p62", "p75", "p87"};
  // Offsets from the centre (15, 15), with y growing downwards: index 0 points straight up, 2 to
  // the right. The diagonals use 5, as 5 * 1.41 is about 7.
  const int dx[] = {0, 5, 7, 5, 0, -5, -7, -5}, dy[] = {-7, -5, 0, 5, 7, 5, 0, -5};
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(ink(dials[i], 15 + dx[i], 15 + dy[i])) << dials[i];
    // The place a quarter turn ahead must be free, which catches a hand drawn in the wrong
    // direction: p1 has ink at (15, 8) but not at (22, 15). p0 has no hand at any of the eight
    // places.
    EXPECT_FALSE(ink(dials[i], 15 + dx[(i + 2) % 8], 15 + dy[(i + 2) % 8])) << dials[i];
    EXPECT_FALSE(ink("p0", 15 + dx[i], 15 + dy[i]));
  }
}

TEST_F(Drawing, PixelArtImagesKeepTransparentPixels) {
  // The dot is not in the colour table and so stays transparent, which lets the white show at (11,
  // 10).
  Image i = Image::FromArt({"#.", ".#"}, {{'#', colors::kBlack}});
  dc.FillRect({0, 0, 640, 480}, brushes::kWhite);
  dc.DrawImage(i, 10, 10);
  EXPECT_EQ(FromPixel(Screen().At(10, 10)), colors::kBlack);
  EXPECT_EQ(FromPixel(Screen().At(11, 10)), colors::kWhite);
  EXPECT_EQ(FromPixel(Screen().At(11, 11)), colors::kBlack);
  RegisterBitmap(1901, i);
  EXPECT_NE(FindBitmap(1901), nullptr);
  // A bitmap registered by number is not found by the same digits as a name.
  EXPECT_EQ(FindBitmap("1901"), nullptr);
}

}  // namespace
}  // namespace tandor::gdi
