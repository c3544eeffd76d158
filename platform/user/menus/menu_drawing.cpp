/*
 * Computes where the items of a menu bar and of a popup lie, finds the item under a point, and
 * paints both. Layout, hit test and painting share the same spans and rows, indexed like the item
 * list, so a layout must be used with the items it was made from. Nothing is remembered between
 * calls: the caller keeps the layout of a popup and passes in the highlighted index, -1 for none.
 */
#include "platform/user/menus/menu_drawing.h"

#include <algorithm>

namespace tandor::user::menus {
namespace {

constexpr gdi::Color kHighlight = gdi::colors::kDarkBlue;
constexpr int kBarStart = 1;       // before the first bar item
constexpr int kBarPadding = 7;     // each side of a bar item's text
constexpr int kBorder = 1;
constexpr int kCheckColumn = 14;   // left of a popup item's text, room for the check mark
constexpr int kArrowColumn = 16;   // right of it, room for a nested popup's arrow
constexpr int kShortcutGap = 16;
constexpr int kSeparatorHeight = 8;

const gdi::Font& Font() { return gdi::SystemFont(); }
// One pixel above the text and one below it; the painting code starts the text at the row's top
// plus 1.
int ItemHeight() { return Font().CellHeight() + 2; }
int TextWidth(std::string_view s) { return Font().TextWidth(s); }

gdi::Color TextColour(const MenuItem& item, bool highlighted) {
  // Grey wins over the highlight, so a grayed item stays grey on the blue bar.
  if (item.grayed) return gdi::colors::kGrey;
  return highlighted ? gdi::colors::kWhite : gdi::colors::kBlack;
}

// The text with its mnemonic underlined; `y` is the cell's top.
void DrawLabel(gdi::DeviceContext& dc, int x, int y, const MenuLabel& label, gdi::Color colour) {
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.SetTextAlign(gdi::TextAlign::Left);
  dc.SetTextColor(colour);
  dc.TextOut(x, y, label.shown);
  if (label.mnemonic < 0) return;
  std::string_view shown = label.shown;
  // The underline starts after the width of the text before the mnemonic and is as wide as that
  // one letter.
  int from = x + TextWidth(shown.substr(0, label.mnemonic));
  int to = from + TextWidth(shown.substr(label.mnemonic, 1));
  int line = y + Font().Ascent() + 1;
  dc.SelectPen({colour, 1});
  dc.MoveTo(from, line);
  dc.LineTo(to, line);
}

void DrawCheckMark(gdi::DeviceContext& dc, int x, int middle, gdi::Color colour) {
  dc.SelectPen({colour, 1});
  // The same stroke twice, the second one pixel lower: with `middle` 10 the first pass runs
  // through heights 9, 12 and 6, the second through 10, 13 and 7.
  for (int thick = 0; thick < 2; ++thick) {
    dc.MoveTo(x, middle + thick - 1);
    dc.LineTo(x + 3, middle + thick + 2);
    dc.LineTo(x + 9, middle + thick - 4);
  }
}

void DrawArrow(gdi::DeviceContext& dc, int x, int middle, gdi::Color colour) {
  dc.SelectPen({colour, 1});
  // Vertical strokes that lose a pixel at both ends per column, from middle - 3 to middle + 4 down
  // to middle to middle + 1, make a filled triangle pointing right.
  for (int column = 0; column < 4; ++column) {
    dc.MoveTo(x + column, middle - 3 + column);
    dc.LineTo(x + column, middle + 4 - column);
  }
}

}  // namespace

int BarHeight() { return Font().CellHeight() + 3; }  // the items and one line below them

std::vector<Span> LayoutBar(const std::vector<MenuItem>& items, int barWidth) {
  std::vector<Span> slots(items.size());
  std::size_t right = items.size();
  int x = kBarStart;
  for (std::size_t i = 0; i < items.size(); ++i) {
    MenuLabel label = ParseMenuText(items[i].text);
    // The first right-aligned item marks the start of the group; later marks change nothing.
    // Without one, `right` stays at the item count and the shifting loop below does not run.
    if (label.rightAligned && right == items.size()) right = i;
    slots[i] = {x, x + TextWidth(label.shown) + 2 * kBarPadding};
    x = slots[i].right;
  }
  // The free space after the last item, less the start margin: a bar 400 wide whose items end at
  // 300 gives 400 - 1 - 300 = 99. When the items fill the bar or overrun it, they stay packed from
  // the left.
  int shift = items.empty() ? 0 : barWidth - kBarStart - slots.back().right;
  for (std::size_t i = right; i < items.size() && shift > 0; ++i)  // to the right end
    slots[i].left += shift, slots[i].right += shift;
  return slots;
}

// A slot includes its left edge but not its right, so a position shared by two neighbours belongs
// to the second. The gap before a right-aligned group gives -1.
int BarItemAt(const std::vector<Span>& slots, int x) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (x >= slots[i].left && x < slots[i].right) return static_cast<int>(i);
  return -1;
}

void PaintBar(gdi::DeviceContext& dc, const gdi::Rect& bar, const std::vector<MenuItem>& items,
              int highlighted) {
  std::vector<Span> slots = LayoutBar(items, bar.Width());
  int textTop = bar.top + 1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    bool lit = static_cast<int>(i) == highlighted;
    // The cell ends one pixel above the bar's bottom, which leaves room for the black line drawn
    // last.
    gdi::Rect cell{bar.left + slots[i].left, bar.top, bar.left + slots[i].right, bar.bottom - 1};
    if (lit) dc.FillRect(cell, gdi::Brush{kHighlight});
    DrawLabel(dc, cell.left + kBarPadding, textTop, ParseMenuText(items[i].text),
              TextColour(items[i], lit));
  }
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.MoveTo(bar.left, bar.bottom - 1);
  dc.LineTo(bar.right, bar.bottom - 1);
}

PopupLayout LayoutPopup(const std::vector<MenuItem>& items) {
  PopupLayout layout;
  int textWidth = 0, shortcutWidth = 0;
  int y = kBorder;
  for (const MenuItem& item : items) {
    int height = item.IsSeparator() ? kSeparatorHeight : ItemHeight();
    layout.rows.push_back({y, y + height});
    y += height;
    // A separator still gets its row, which keeps `rows` in step with the items, but has no say in
    // the width.
    if (item.IsSeparator()) continue;
    MenuLabel label = ParseMenuText(item.text);
    textWidth = std::max(textWidth, TextWidth(label.shown));
    shortcutWidth = std::max(shortcutWidth, TextWidth(label.shortcut));
  }
  layout.shortcutColumn = kBorder + kCheckColumn + textWidth + kShortcutGap;
  // Text 60 and shortcut 20 wide give 1 + 14 + 60 + 16 + 20 + 16 + 1 = 128, with the shortcuts
  // starting at 91. Without any shortcut the gap goes too and the width is 92. The arrow column is
  // reserved in either case.
  int width = kBorder + kCheckColumn + textWidth + (shortcutWidth ? kShortcutGap + shortcutWidth : 0) +
              kArrowColumn + kBorder;
  layout.size = {width, y + kBorder};
  return layout;
}

int PopupItemAt(const PopupLayout& layout, const std::vector<MenuItem>& items, gdi::Point p) {
  if (p.x < kBorder || p.x >= layout.size.width - kBorder) return -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (p.y >= layout.rows[i].top && p.y < layout.rows[i].bottom)
      return items[i].IsSeparator() ? -1 : static_cast<int>(i);
  return -1;
}

void PaintPopup(gdi::DeviceContext& dc, const std::vector<MenuItem>& items,
                const PopupLayout& layout, int highlighted) {
  int width = layout.size.width;
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.SelectBrush(gdi::brushes::kWhite);
  // Covers the whole popup in white, so the bar of an earlier highlight disappears before the rows
  // are drawn.
  dc.Rectangle({0, 0, width, layout.size.height});
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    const Row& row = layout.rows[i];
    if (item.IsSeparator()) {
      int middle = (row.top + row.bottom) / 2;
      // Selected again for each separator, because the labels, check marks and arrows of earlier
      // rows leave pens of their own colour selected.
      dc.SelectPen({gdi::colors::kBlack, 1});
      dc.MoveTo(kBorder, middle);
      dc.LineTo(width - kBorder, middle);
      continue;
    }
    bool lit = static_cast<int>(i) == highlighted;
    if (lit) dc.FillRect({kBorder, row.top, width - kBorder, row.bottom}, gdi::Brush{kHighlight});
    gdi::Color colour = TextColour(item, lit);
    int textTop = row.top + 1, middle = (row.top + row.bottom) / 2;
    MenuLabel label = ParseMenuText(item.text);
    if (item.checked) DrawCheckMark(dc, kBorder + 2, middle, colour);
    DrawLabel(dc, kBorder + kCheckColumn, textTop, label, colour);
    if (!label.shortcut.empty()) DrawLabel(dc, layout.shortcutColumn, textTop, ParseMenuText(label.shortcut), colour);
    if (item.IsPopup()) DrawArrow(dc, width - kBorder - kArrowColumn + 6, middle, colour);
  }
}

}  // namespace tandor::user::menus
