/*
 * Draws both panels straight into the main window and keeps the cursor bar, which is nothing but
 * inverted pixels. The public routines fetch a prepared context and pass it to the helpers ending
 * in "On", so that one command can do several steps on one context; PaintPanels gets its context
 * from the caller. What is shown comes from each panel's list between top and bottom. The bar
 * depends on barRow: a second inversion of the same row takes the bar away, so code that wipes the
 * rows has to set barRow anew before the bar is moved again.
 */
#include "panels/panel_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace gdi = tandor::gdi;
namespace user = tandor::user;

constexpr std::uint16_t kDirectoryOnly = 0x10;
constexpr gdi::Color kShadow = gdi::Rgb(136, 136, 136);
constexpr gdi::Color kLight = gdi::Rgb(238, 255, 238);

// Exactly 800, not "800 and more": a 1024 pixel layout has 19 pixel rows too, but no letter gap
// and the shorter blanks.
bool WideLayout() { return Program().layoutWidth == 800; }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The context every routine draws with: the panels' colour on opaque white.
void Prepare(gdi::DeviceContext& dc) {
  dc.SetTextColor(Program().textColour);
  dc.SetBackColor(gdi::colors::kWhite);
  // Opaque output lets a string of blanks erase what lies under it. ClearRow and the footer and
  // header clearing rest on this; with a transparent background old text would stay.
  dc.SetBackgroundMode(gdi::BackgroundMode::Opaque);
  dc.SetTextAlign(gdi::TextAlign::Left);
}

gdi::DeviceContext PanelContext() {
  gdi::DeviceContext dc = user::GetClientContext(Program().mainWindow);
  Prepare(dc);
  return dc;
}

// The alignment goes back to left at the end because the plain TextOut calls on the same context
// count on it. With right alignment x is the right edge of the text.
void TextAt(gdi::DeviceContext& dc, int x, int y, const std::string& text, gdi::TextAlign align) {
  dc.SetTextAlign(align);
  dc.TextOut(x, y, text);
  dc.SetTextAlign(gdi::TextAlign::Left);
}

// Drawing and removing the bar must yield the same rectangle, or a strip stays inverted. Row 3 on
// the left at 640 pixels: y = 3 * 15 + 27 = 72, so the bar covers 23, 73 to 297, 87.
gdi::Rect BarRect(Side side, int row) {
  const int x0 = PanelLeft(side);
  const int y = RowTop(row);
  int bottom = y + RowHeight();
  if (WideLayout() && user::metrics::DialogBaseUnits().height == 16) bottom -= 3;
  return {x0 + 23, y + 1, x0 + PanelHalf() - 23, bottom};
}

void ClearRow(gdi::DeviceContext& dc, Side side, int row) {
  dc.TextOut(PanelLeft(side) + 23, RowTop(row), Blanks(WideLayout() ? 89 : 69));
}

// A set attribute shows its letter; a clear one a dot, 1 pixel higher and 2 further right.
void DrawAttributeLetters(gdi::DeviceContext& dc, const PanelEntry& entry, int c, int y) {
  struct Letter {
    std::uint16_t bit;
    char letter;
    int offset;
  };
  constexpr Letter kLetters[] = {{0x20, 'A', 25}, {0x01, 'R', 35}, {0x02, 'H', 45}, {0x04, 'S', 55}};
  for (int k = 0; k < 4; ++k) {
    const Letter& l = kLetters[k];
    // The gap adds up from letter to letter: at 800 pixels "H" (k = 2) stands at c + 45 + 2 * 4 =
    // c + 53.
    const int x = c + l.offset + k * LetterGap();
    if (entry.attributes & l.bit) dc.TextOut(x, y, std::string(1, l.letter));
    else dc.TextOut(x + 2, y - 1, ".");
  }
}

std::string SizeColumnText(const PanelEntry& entry) {
  // The name is tested before the directory bit, otherwise an entry ".." with that bit would read
  // "<VERZ>".
  if (entry.name == "..") return std::string("<Verzeichnis-zurück>"_ansi);
  if (entry.attributes & kDirectoryOnly) return "<VERZ>";
  return std::to_string(entry.size);
}

// Draws on a cleared row only: a mark is added but not taken away, and a shorter name would leave
// the end of the old one.
void DrawRow(gdi::DeviceContext& dc, Side side, int row, const PanelEntry& entry) {
  const int x0 = PanelLeft(side);
  const int y = RowTop(row);
  if (entry.marked) dc.TextOut(x0 + 25, y - 1, "»"_ansi);
  dc.TextOut(x0 + 40, y, entry.name.substr(0, entry.nameLength));
  // Right edge of the size column and origin of the letters; 320 - 6 * 15 = 230 in the left panel
  // at 640 pixels.
  const int c = x0 + PanelHalf() - 6 * RowHeight();
  TextAt(dc, c, y, SizeColumnText(entry), gdi::TextAlign::Right);
  // The whole value is compared, not the bit: a plain directory (0x10) gets no letters, a hidden
  // one (0x12) does.
  if (entry.attributes != kDirectoryOnly) DrawAttributeLetters(dc, entry, c, y);
}

void DrawFooterAndHeader(gdi::DeviceContext& dc, Side side, bool fullWidthClearing) {
  const PanelState& panel = Panel(side);
  const int x0 = PanelLeft(side);
  const std::string clearing = Blanks(fullWidthClearing && WideLayout() ? 87 : 67);
  const int footerX = x0 + PanelHalf() - 30;
  const int footerY = Program().layoutHeight - RowHeight() - 33;
  TextAt(dc, footerX, footerY, clearing, gdi::TextAlign::Right);
  TextAt(dc, footerX, footerY, FooterText(panel), gdi::TextAlign::Right);
  const int headerY = 26 - RowHeight();
  dc.TextOut(x0 + 30, headerY, clearing);
  dc.TextOut(x0 + 30, headerY, HeaderPath(side, panel.path));
}

// Entries count from 1 and top lands on row 1: with top 5, entry 7 goes to row 3. Rows are not
// cleared and barRow is not touched here; that is up to the caller.
void DrawPanelOn(gdi::DeviceContext& dc, Side side, bool fullWidthClearing) {
  const PanelState& panel = Panel(side);
  for (int index = panel.top; index <= panel.bottom; ++index)
    DrawRow(dc, side, index - panel.top + 1, *panel.entries[index]);
  DrawFooterAndHeader(dc, side, fullWidthClearing);
}

// Row 0 stands for "no bar", so a panel without one is left alone.
void InvertBarOn(gdi::DeviceContext& dc, Side side) {
  const PanelState& panel = Panel(side);
  if (panel.barRow != 0) dc.InvertRect(BarRect(side, panel.barRow));
}

// The first inversion removes the old bar, so barRow must still match the screen on entry. When
// the row has not changed, the bar is taken off and put back.
void MoveCursorBarOn(gdi::DeviceContext& dc) {
  const Side side = Program().leftActive ? Side::Left : Side::Right;
  PanelState& panel = Panel(side);
  InvertBarOn(dc, side);
  panel.barRow = panel.cursorRow;
  InvertBarOn(dc, side);
}

void ClearPanelRowsOn(gdi::DeviceContext& dc, Side side) {
  for (int row = 1; row <= kPanelRows; ++row) ClearRow(dc, side, row);
}

void RedrawWithBar(gdi::DeviceContext& dc, Side side) {
  ClearPanelRowsOn(dc, side);
  DrawPanelOn(dc, side, false);
  PanelState& panel = Panel(side);
  // Set without inverting the old row first, since the clearing has already wiped that bar.
  panel.barRow = panel.cursorRow;
  InvertBarOn(dc, side);
}

// The sunken look: shadow along the top and left, light along the bottom and right, each
// 3 pixels wide, 2 pixels outside the box (the top line of a header or footer box on its
// edge), drawn before the box itself.
void DrawSunkenLines(gdi::DeviceContext& dc, const gdi::Rect& box, bool listBox) {
  const int left = box.left - 2;
  // A rectangle leaves out its right and bottom edge, so right + 1 is 2 pixels beyond the last
  // drawn column, just as left - 2 is before the first.
  const int right = box.right + 1;
  const int top = listBox ? box.top - 2 : box.top;
  const int bottom = listBox ? box.bottom + 1 : box.bottom - 1;
  dc.SelectPen({kShadow, 3});
  dc.MoveTo(left, bottom);
  dc.LineTo(left, top);
  dc.LineTo(right, top);
  dc.SelectPen({kLight, 3});
  dc.MoveTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
}

// The box of the side's header, which shows its path.
gdi::Rect HeaderBox(Side side) {
  const int left = PanelLeft(side);
  return {left + 20, 5, left + PanelHalf() - 20, 32};
}

void DrawFrame(gdi::DeviceContext& dc) {
  const int half = PanelHalf();
  const int h = Program().layoutHeight;
  struct Box {
    gdi::Rect rect;
    bool list;
  };
  const Box boxes[] = {
      {HeaderBox(Side::Left), false},
      {{20, 40, half - 20, h - 60}, true},
      {{20, h - 54, half - 20, h - 27}, false},
      {HeaderBox(Side::Right), false},
      {{half + 20, 40, Program().layoutWidth - 20, h - 60}, true},
      {{half + 20, h - 54, 2 * half - 20, h - 27}, false},
  };
  // All lines come before all boxes: the 3 pixel pen reaches into a header or footer box, and the
  // white filling covers that part. The filling also wipes the lists, so rows can only be drawn
  // afterwards.
  for (const Box& box : boxes) DrawSunkenLines(dc, box.rect, box.list);
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.SelectBrush(gdi::brushes::kWhite);
  for (const Box& box : boxes) dc.Rectangle(box.rect);
}

}  // namespace

std::string FooterText(const PanelState& panel) {
  // Rounds to whole kilobytes first, then shifts the point: 2000000 bytes are 1953.125, so 1953,
  // shown as 1.953. 500 bytes give 0.000, 600 give 0.001.
  const double kilobytes = std::round(panel.totalBytes / 1024.0) / 1000.0;
  char number[32];
  std::snprintf(number, sizeof number, "%8.3f", kilobytes);
  return (panel.incomplete ? ">" : "") + std::to_string(panel.count) + " File(s) mit " + number +
         " KByte(s)";
}

std::string HeaderPath(Side side, const std::string& path) {
  const std::size_t limit = side == Side::Left ? 28 : 31;
  if (path.size() <= limit) return path;
  // Both limits are above 27, so the subtraction cannot go below zero. Of a path of 40 characters
  // the first 2 and those from index 13 on remain.
  return path.substr(0, 2) + "\\..." + path.substr(path.size() - 27);
}

int PanelHalf() { return (Program().layoutWidth + 1) / 2; }
int RowHeight() { return Program().layoutWidth <= 640 ? 15 : 19; }
int LetterGap() { return WideLayout() ? 4 : 0; }
// With 15 pixel rows, row 1 is at 42, just inside the list box that begins at 40, and row 20 at
// 327.
int RowTop(int row) { return row * RowHeight() + 27; }
int PanelLeft(Side side) { return side == Side::Left ? 0 : PanelHalf(); }

// The rectangles reach down to 22 pixels above the lower edge and so take in the footer box as
// well, but not the header box, which ends at 32.
void SetPanelListRectangles() {
  const int half = Program().layoutWidth / 2;
  Program().leftListRect = {21, 41, half - 21, Program().layoutHeight - 22};
  Program().rightListRect = {half + 21, 41, Program().layoutWidth - 21, Program().layoutHeight - 22};
}

void RefreshPanels(bool rescan) {
  gdi::DeviceContext dc = PanelContext();
  const Side active = Program().leftActive ? Side::Left : Side::Right;
  if (Program().leftPanel.path != Program().rightPanel.path || !rescan) {
    // The read uses the DOS current directory, so the caller must have made the active panel's
    // directory current.
    if (rescan) ReadPanelFromCurrentDirectory(0, active);
    RedrawWithBar(dc, active);
    return;
  }
  ReadPanelFromCurrentDirectory(0, Side::Left);
  ReadPanelFromCurrentDirectory(0, Side::Right);
  RedrawWithBar(dc, Side::Left);
  RedrawWithBar(dc, Side::Right);
  // Both panels were just given a bar; inverting the inactive one again removes it.
  InvertBarOn(dc, Program().leftActive ? Side::Right : Side::Left);
}

void RedrawPanels() {
  gdi::DeviceContext dc = PanelContext();
  for (Side side : {Side::Left, Side::Right}) {
    ClearPanelRowsOn(dc, side);
    DrawPanelOn(dc, side, false);
  }
  ActivePanel().barRow = 0;  // the clearing removed the bar
  MoveCursorBarOn(dc);
}

void SyncScrollBar() {
  const PanelState& panel = ActivePanel();
  user::SetScrollRange(Program().scrollBar, 1, panel.count);
  // With top 21 and the cursor in row 3 the position is 23, the entry's index in the list.
  user::SetScrollPos(Program().scrollBar, panel.top + panel.cursorRow - 1);
}

void MoveCursorBar() {
  gdi::DeviceContext dc = PanelContext();
  MoveCursorBarOn(dc);
}

void InvertBar(Side side) {
  gdi::DeviceContext dc = PanelContext();
  InvertBarOn(dc, side);
}

void ClearPanelRows(Side side) {
  gdi::DeviceContext dc = PanelContext();
  ClearPanelRowsOn(dc, side);
}

void DrawPanel(Side side, bool fullWidthClearing) {
  gdi::DeviceContext dc = PanelContext();
  DrawPanelOn(dc, side, fullWidthClearing);
}

// Row counts on the screen: row 20 with top 5 shows entry 24. It must hold an entry, and top must
// already have its new value after a scroll step. A bar in this row is wiped.
void DrawPanelRow(Side side, int row) {
  gdi::DeviceContext dc = PanelContext();
  const PanelState& panel = Panel(side);
  ClearRow(dc, side, row);
  DrawRow(dc, side, row, *panel.entries[panel.top + row - 1]);
}

// Moves pixels only; top, bottom and barRow stay as they are, and a bar inside the area travels
// along.
void ScrollPanelRows(Side side, int direction) {
  gdi::DeviceContext dc = PanelContext();
  const int x0 = PanelLeft(side);
  const int right = x0 + PanelHalf() - 21;
  const int h = Program().layoutHeight;
  const int rowHeight = RowHeight();
  if (direction > 0) {  // the entries move up
    const int c = WideLayout() ? 3 : 0;
    // The moved part begins one row below the top: with 15 pixel rows it goes from 56 to 41, over
    // the row that leaves the view.
    dc.ScrollArea({x0 + 21, rowHeight + 41, right, h - 62}, 0, -rowHeight,
                  {x0 + 21, c + 41, right, h - 62});
  } else {
    const int c = WideLayout() ? 10 : 0;
    dc.ScrollArea({x0 + 21, 41, right, h - rowHeight - 62}, 0, rowHeight,
                  {x0 + 21, 42, right, h - c - 62});
  }
}

void PaintPanels(gdi::DeviceContext& dc) {
  Prepare(dc);
  // The frame's white boxes wipe any bar, so both panels start at 0 and MoveCursorBarOn draws just
  // the active one.
  Program().leftPanel.barRow = 0;
  Program().rightPanel.barRow = 0;
  DrawFrame(dc);
  if (Program().leftPanel.count < 0) return;  // start-up has not read the panels yet
  Prepare(dc);
  DrawPanelOn(dc, Side::Right, true);
  DrawPanelOn(dc, Side::Left, true);
  MoveCursorBarOn(dc);
  user::SetCursor("zeiger");
}

void InvalidatePanel(Side side) {
  const ProgramState& state = Program();
  user::InvalidateRect(state.mainWindow, side == Side::Left ? &state.leftListRect : &state.rightListRect, false);
}

void InvalidatePanelHeader(Side side) {
  const gdi::Rect header = HeaderBox(side);
  user::InvalidateRect(Program().mainWindow, &header, false);
}

}  // namespace wtndr
