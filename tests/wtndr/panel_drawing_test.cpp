// What the panels draw: the footer and header texts, and where a row's parts and the bar
// land on the screen at 640 and 800 pixels.
#include <gtest/gtest.h>

#include <string>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/panel_display.h"
#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/text/text.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

namespace gdi = tandor::gdi;
namespace user = tandor::user;
using namespace tandor::text::literals;

// The byte total is rounded to whole kilobytes and then shown as thousands with three decimals: 27
// * 1024 + 511 bytes gives 27 and "0.027", one byte more gives 28 and "0.028". The number is
// padded to eight characters, so 120.563 takes one more blank before it than "mit" leaves. An
// incomplete panel puts ">" before its count.
TEST(PanelTexts, FooterShowsKilobytesWithThreeDecimals) {
  const struct {
    int count;
    std::int32_t bytes;
    bool incomplete;
    const char* text;
  } cases[] = {
      {12, 1500 * 1024, false, "12 File(s) mit    1.500 KByte(s)"},
      {3, 27 * 1024 + 511, false, "3 File(s) mit    0.027 KByte(s)"},
      {3, 27 * 1024 + 512, false, "3 File(s) mit    0.028 KByte(s)"},
      {0, 0, false, "0 File(s) mit    0.000 KByte(s)"},
      {1024, 123456789, true, ">1024 File(s) mit  120.563 KByte(s)"},
  };
  for (const auto& c : cases) {
    PanelState panel;
    panel.count = static_cast<std::int16_t>(c.count);
    panel.totalBytes = c.bytes;
    panel.incomplete = c.incomplete;
    EXPECT_EQ(FooterText(panel), c.text);
  }
}

// The left header has less room than the right one: 30 characters fit on the right, while the left
// shortens them and still takes 28. Both shortened results are "C:\..." and the last 27 characters
// of the path, hence substr(3) of 30 and substr(5) of 32.
TEST(PanelTexts, LongPathsKeepTheirDriveAndEnd) {
  const std::string thirty = "C:\\VERZEICH\\UNTERVER\\DATEIEN1\\";  // 30 characters
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(HeaderPath(Side::Right, thirty), thirty);
  EXPECT_EQ(HeaderPath(Side::Left, thirty), "C:\\..." + thirty.substr(3));
  EXPECT_EQ(HeaderPath(Side::Left, thirty.substr(0, 28)), thirty.substr(0, 28));
  const std::string thirtyTwo = thirty + "AB";
  EXPECT_EQ(HeaderPath(Side::Right, thirtyTwo), "C:\\..." + thirtyTwo.substr(5));
}

// Draws into a window over the whole screen and finds ink (the text colour) there.
class PanelDrawing : public ::testing::TestWithParam<int> {
 protected:
  // The parameter is the screen width, and the font height, display, window and layout all follow
  // from it. The white fill and text colour 0 are what Ink relies on: on a blank window a pixel of
  // value 0 has been drawn by the panel code.
  void SetUp() override {
    const bool wide = GetParam() == 800;
    gdi::SetSystemFontHeight(wide ? 20 : 16);
    tandor::display::Open("headless", wide ? 800 : 640, wide ? 600 : 480);
    user::RegisterWindowClass({"paneltest", 0, nullptr, gdi::brushes::kWhite});
    Program().mainWindow = user::CreateWindow({"paneltest", "", user::kStylePopup | user::kStyleVisible,
                                     {0, 0, wide ? 800 : 640, wide ? 600 : 480}});
    user::GetClientContext(Program().mainWindow).FillRect({0, 0, 800, 600}, gdi::brushes::kWhite);
    Program().layoutWidth = static_cast<std::int16_t>(GetParam());
    Program().layoutHeight = wide ? 501 : 405;
    Program().textColour = 0;
    AllocateEntryRecords();
  }
  // The font height is global to the process, so it goes back to 16 here; otherwise tests run
  // after the 800 pixel case would measure with the larger font.
  void TearDown() override {
    user::DestroyWindow(Program().mainWindow);
    ReleaseEntryRecords();
    gdi::SetSystemFontHeight(16);
  }
  // Needs the records from AllocateEntryRecords, since entries[1] is written through its pointer.
  // With barRow 0 no bar lies over the row, so a pixel found there belongs to the text.
  void ShowOneEntry(const std::string& name, std::int32_t size, std::uint16_t attributes) {
    PanelEntry& e = *Program().leftPanel.entries[1];
    e = {name, size, attributes, static_cast<std::uint16_t>(name.size()), 0};
    Program().leftPanel.count = 1;
    Program().leftPanel.top = 1;
    Program().leftPanel.bottom = 1;
    Program().leftPanel.cursorRow = 1;
    Program().leftPanel.barRow = 0;
    Program().leftActive = true;
    DrawPanel(Side::Left);
  }
  static bool Ink(int x, int y) { return tandor::display::Current().Screen().At(x, y) == 0; }
  // The first column in [from, to) with ink between the rows top and bottom.
  static int FirstInk(int from, int to, int top, int bottom) {
    for (int x = from; x < to; ++x)
      for (int y = top; y < bottom; ++y)
        if (Ink(x, y)) return x;
    return -1;
  }
  // Scans from the right, with `to` still exclusive, so the first hit is the rightmost inked
  // column; -1 means the area is blank.
  static int LastInk(int from, int to, int top, int bottom) {
    for (int x = to - 1; x >= from; --x)
      for (int y = top; y < bottom; ++y)
        if (Ink(x, y)) return x;
    return -1;
  }
  static int TopInk(int x0, int x1, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = x0; x < x1; ++x)
        if (Ink(x, y)) return y;
    return -1;
  }
  // The cast keeps characters above 127, such as umlauts, from becoming negative where char is
  // signed.
  static const gdi::Glyph& Glyph(char c) { return gdi::SystemFont().GlyphOf(static_cast<unsigned char>(c)); }
};

// Each expected column is a text position plus the glyph's own left bearing, because ink starts
// that far inside the character cell.
TEST_P(PanelDrawing, RowPartsStandWhereTheLayoutSays) {
  ShowOneEntry("README.TXT", 1200, 0x21);  // archive and read-only
  const int y = RowTop(1);
  const int bottom = y + gdi::SystemFont().CellHeight();
  // The parts of a row are placed relative to this column: the size ends at it and the attribute
  // letters start 25 pixels to its right. Each further letter is 10 pixels plus one gap on, so at
  // 800 pixels they stand at c + 25, 39, 53 and 67.
  const int c = PanelHalf() - 6 * RowHeight();
  const int gap = LetterGap();
  EXPECT_EQ(gap, GetParam() == 800 ? 4 : 0);
  EXPECT_EQ(FirstInk(30, 120, y, bottom), 40 + Glyph('R').left);
  // The size column ends at c.
  const gdi::Glyph& zero = Glyph('0');
  // The last digit's cell starts one advance left of c; its ink begins `left` further on and
  // covers `width` columns, so the last one is one less than their sum.
  EXPECT_EQ(LastInk(c - 60, c + 10, y, bottom), c - zero.advance + zero.left + zero.width - 1);
  EXPECT_EQ(FirstInk(c + 10, c + 33, y, bottom), c + 25 + Glyph('A').left);
  EXPECT_EQ(FirstInk(c + 35 + gap, c + 45 + gap, y, bottom), c + 35 + gap + Glyph('R').left);
  // Hidden and system are clear: dots, one pixel higher and two further right.
  const gdi::Glyph& dot = Glyph('.');
  EXPECT_EQ(FirstInk(c + 45 + 2 * gap, c + 53 + 2 * gap, y - 1, bottom), c + 47 + 2 * gap + dot.left);
  // The search starts at y - 2, one row above where a dot's cell begins, so that a dot drawn too
  // high is found and fails the comparison.
  EXPECT_EQ(TopInk(c + 45 + 2 * gap, c + 53 + 2 * gap, y - 2, bottom), y - 1 + dot.top);
  EXPECT_EQ(FirstInk(c + 55 + 3 * gap, c + 63 + 3 * gap, y - 1, bottom), c + 57 + 3 * gap + dot.left);
}

// Attribute 0x10 is the directory bit. For ".." the text replaces the size and, like it, ends at
// c.
TEST_P(PanelDrawing, ParentShowsItsTextAndNoLetters) {
  ShowOneEntry("..", 0, 0x10);
  const int y = RowTop(1);
  const int bottom = y + gdi::SystemFont().CellHeight();
  const int c = PanelHalf() - 6 * RowHeight();
  // The text must be in the one-byte ANSI encoding before it is measured; in UTF-8 the "ü" would
  // count as two characters and widen the result.
  const std::string text("<Verzeichnis-zurück>"_ansi);
  const int width = gdi::SystemFont().TextWidth(text);
  // Starting two columns early lets ink that lies too far left show up as a wrong column.
  EXPECT_EQ(FirstInk(c - width - 2, c, y, bottom), c - width + Glyph('<').left);
  EXPECT_EQ(FirstInk(c + 1, PanelHalf() - 21, y - 1, bottom), -1);
}

// The bar covers columns 23 to PanelHalf() - 24 and the rows from top to bottom - 1; `right` and
// `bottom` are the first positions outside. Each edge is checked with one pixel inside and one
// outside.
TEST_P(PanelDrawing, TheBarInvertsItsRowBetweenTheBoxEdges) {
  ShowOneEntry("A", 1, 0x20);
  // ShowOneEntry leaves barRow at 0, so MoveCursorBar has no old bar to remove and draws one on
  // the cursor's row, which barRow then records.
  Program().leftPanel.cursorRow = 1;
  MoveCursorBar();
  const int top = RowTop(1) + 1;
  const int bottom = RowTop(1) + RowHeight() - (GetParam() == 800 && gdi::SystemFont().CellHeight() == 16 ? 3 : 0);
  const int right = PanelHalf() - 23;
  // An inverted white pixel reads 0, the same value as text, so this tells something about the bar
  // at blank spots only.
  auto inverted = [](int x, int y) { return tandor::display::Current().Screen().At(x, y) == 0; };
  // Blank spots of the row: left of the name and right of the letters.
  for (int x : {23, right - 1}) {
    EXPECT_TRUE(inverted(x, top)) << x;
    EXPECT_TRUE(inverted(x, bottom - 1)) << x;
    EXPECT_FALSE(inverted(x, top - 1)) << x;
    EXPECT_FALSE(inverted(x, bottom)) << x;
  }
  EXPECT_FALSE(inverted(22, top));
  EXPECT_FALSE(inverted(right, top));
  EXPECT_EQ(Program().leftPanel.barRow, 1);
  // Inverting the same row a second time restores its pixels, which is how a bar is taken off
  // without redrawing the text.
  InvertBar(Side::Left);
  EXPECT_FALSE(inverted(23, top));
}

// Every TEST_P above runs once per width, with its own display and font.
INSTANTIATE_TEST_SUITE_P(Widths, PanelDrawing, ::testing::Values(640, 800));

}  // namespace
}  // namespace wtndr
