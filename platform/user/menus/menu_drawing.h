// Inside the menus: where the items of a bar and of a popup lie, and how they are drawn.
#pragma once

#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/user/menus/menu.h"

namespace tandor::user::menus {

int BarHeight();

struct Span {
  int left = 0;
  int right = 0;
};
// Bar coordinates (0 at the bar's left end) of each item.
std::vector<Span> LayoutBar(const std::vector<MenuItem>& items, int barWidth);
// -1 when no item is there.
int BarItemAt(const std::vector<Span>& slots, int x);
void PaintBar(gdi::DeviceContext& dc, const gdi::Rect& bar, const std::vector<MenuItem>& items,
              int highlighted);

struct Row {
  int top = 0;
  int bottom = 0;
};
struct PopupLayout {
  gdi::Size size;          // with the border
  std::vector<Row> rows;   // of each item, in popup client coordinates
  int shortcutColumn = 0;  // where the texts after "\t" start
};
PopupLayout LayoutPopup(const std::vector<MenuItem>& items);
// -1 when the point (popup client coordinates) is on no item or a separator.
int PopupItemAt(const PopupLayout& layout, const std::vector<MenuItem>& items, gdi::Point p);
void PaintPopup(gdi::DeviceContext& dc, const std::vector<MenuItem>& items,
                const PopupLayout& layout, int highlighted);

}  // namespace tandor::user::menus
