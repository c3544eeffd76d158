// The vertical scroll bar control.
#include "platform/user/scroll_bar.h"

#include <algorithm>
#include <map>

#include "platform/user/message_loop.h"
#include "platform/user/observer.h"
#include "platform/user/window_tree.h"

namespace tandor::user {
namespace {

// State of one bar. The setters clamp position into min..max, so the drawing arithmetic can rely
// on min <= position <= max.
struct Bar {
  int min = 0;
  int max = 100;
  int position = 0;
  enum class Drag { None, Arrow, Page, Thumb } drag = Drag::None;
  int grabOffset = 0;  // where in the thumb it was taken
  // Where a dragged thumb stands. It is kept apart from position, which a drag leaves alone until
  // the program sets it.
  int trackPosition = 0;
};

// Keyed by handle value; an entry lives from kCreate to kDestroy, so finding one also tells that a
// handle is a scroll bar.
std::map<std::uint32_t, Bar>& Bars() {
  static std::map<std::uint32_t, Bar> bars;
  return bars;
}

Bar* Find(WindowHandle w) {
  auto found = Bars().find(w.value);
  return found == Bars().end() ? nullptr : &found->second;
}

struct Layout {
  int arrow = 0;        // height of each arrow button
  int trackTop = 0;     // client y
  int trackBottom = 0;
  int thumbTop = 0;
  int thumbHeight = 0;
  bool thumb = false;
};

// Lays the bar out for a given position. With arrows of 17 and a client height of 217 the track
// runs from 17 to 200 and the thumb has 166 pixels of room; position 50 of 0..100 puts its top at
// 17 + 83 = 100.
Layout Measure(WindowHandle w, const Bar& bar, int position) {
  gdi::Rect c = GetClientRect(w);
  Layout l;
  // Half the height at most, so the arrows of a short bar meet without overlapping: a height of 20
  // gives two arrows of 10, an empty track and no thumb.
  l.arrow = std::min(metrics::ScrollArrowHeight(), c.Height() / 2);
  l.trackTop = l.arrow;
  l.trackBottom = c.Height() - l.arrow;
  l.thumbHeight = std::min(l.arrow, l.trackBottom - l.trackTop);
  // An empty range has no thumb, which also keeps the division below from dividing by zero.
  l.thumb = bar.max > bar.min && l.trackBottom - l.trackTop > l.thumbHeight;
  int room = l.trackBottom - l.trackTop - l.thumbHeight;
  if (l.thumb)
    l.thumbTop = l.trackTop + static_cast<int>(static_cast<long long>(position - bar.min) * room / (bar.max - bar.min));
  return l;
}

// The inverse of Measure. Adding room / 2 rounds to the nearest position: in the same bar a thumb
// top of 100 gives (83 * 100 + 83) / 166 = 50. Tops beyond the track are clamped to its ends.
int PositionAt(const Bar& bar, const Layout& l, int thumbTop) {
  int room = l.trackBottom - l.trackTop - l.thumbHeight;
  if (room <= 0) return bar.min;
  int offset = std::clamp(thumbTop - l.trackTop, 0, room);
  return bar.min + static_cast<int>((static_cast<long long>(offset) * (bar.max - bar.min) + room / 2) / room);
}

void Notify(WindowHandle w, ScrollCode code, int position) {
  SendMessage(GetParent(w), msg::kVScroll, static_cast<WParam>(code), ScrollLParam(position, w));
}

void DrawArrow(gdi::DeviceContext& dc, const gdi::Rect& box, bool up) {
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.SelectBrush(gdi::brushes::kLightGrey);
  dc.Rectangle(box);
  int mid = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // Four rows, 1, 3, 5 and 7 pixels wide, starting at the tip: downwards from cy - 2 for the up
  // arrow, upwards from cy + 1 for the down arrow.
  for (int i = 0; i < 4; ++i) {
    int y = up ? cy - 2 + i : cy + 1 - i;
    dc.FillRect({mid - i, y, mid + i + 1, y + 1}, gdi::brushes::kBlack);
  }
}

void Paint(WindowHandle w, const Bar& bar) {
  PaintSession s = BeginPaint(w);
  gdi::Rect c = GetClientRect(w);
  // While the thumb is dragged it is drawn under the mouse, even if the program has not moved the
  // position.
  int shown = bar.drag == Bar::Drag::Thumb ? bar.trackPosition : bar.position;
  Layout l = Measure(w, bar, shown);
  s.dc.SelectPen({gdi::colors::kBlack, 1});
  s.dc.SelectBrush({gdi::Rgb(224, 224, 224)});
  s.dc.Rectangle({0, l.trackTop - 1, c.right, l.trackBottom + 1});
  DrawArrow(s.dc, {0, 0, c.right, l.arrow}, true);
  DrawArrow(s.dc, {0, l.trackBottom, c.right, c.bottom}, false);
  if (l.thumb) {
    s.dc.SelectBrush(gdi::brushes::kLightGrey);
    s.dc.Rectangle({0, l.thumbTop, c.right, l.thumbTop + l.thumbHeight});
    s.dc.FillRect({1, l.thumbTop + 1, c.right - 1, l.thumbTop + 2}, gdi::brushes::kWhite);
    s.dc.FillRect({1, l.thumbTop + 1, 2, l.thumbTop + l.thumbHeight - 1}, gdi::brushes::kWhite);
  }
  EndPaint(w, s);
}

// Picks the part under y and remembers it until the button is released. The drag state is set
// before Notify and bar is not touched afterwards, because the parent's handler may destroy the
// bar and with it the map entry.
void Press(WindowHandle w, Bar& bar, int y) {
  Layout l = Measure(w, bar, bar.position);
  SetCapture(w);
  if (y < l.trackTop || y >= l.trackBottom) {
    bar.drag = Bar::Drag::Arrow;
    Notify(w, y < l.trackTop ? kScrollLineUp : kScrollLineDown, 0);
  } else if (l.thumb && y >= l.thumbTop && y < l.thumbTop + l.thumbHeight) {
    bar.drag = Bar::Drag::Thumb;
    // Keeps the thumb from jumping to the mouse: taken at y 105 with its top at 100, the offset is
    // 5, and moving to y 125 asks for a top of 120, position 62.
    bar.grabOffset = y - l.thumbTop;
    bar.trackPosition = bar.position;
  } else if (l.thumb) {
    bar.drag = Bar::Drag::Page;
    Notify(w, y < l.thumbTop ? kScrollPageUp : kScrollPageDown, 0);
  } else {
    // A track without a thumb sends nothing now, but the release still sends kScrollEnd.
    bar.drag = Bar::Drag::Page;
  }
}

void Drag(WindowHandle w, Bar& bar, int y) {
  if (bar.drag != Bar::Drag::Thumb) return;
  // PositionAt uses just the track and the thumb's height, so measuring at the undragged position
  // makes no difference.
  Layout l = Measure(w, bar, bar.position);
  int position = PositionAt(bar, l, y - bar.grabOffset);
  // Mouse moves that round to the same position neither repaint nor notify.
  if (position == bar.trackPosition) return;
  bar.trackPosition = position;
  InvalidateRect(w, nullptr, false);
  Notify(w, kScrollThumbTrack, position);
}

void Release(WindowHandle w, Bar& bar) {
  if (bar.drag == Bar::Drag::None) return;
  ReleaseCapture();
  bool thumb = bar.drag == Bar::Drag::Thumb;
  // Cleared before the parent is told, so a repaint from its handler already shows the program's
  // position.
  bar.drag = Bar::Drag::None;
  if (thumb) {
    if (TheObserver().Recording() && w == FindScrollBar(GetMainWindow()))
      TheObserver().AmendClick("scroll thumb " + std::to_string(bar.trackPosition));
    Notify(w, kScrollThumbPosition, bar.trackPosition);
    // The parent may have destroyed the bar meanwhile. The repaint moves the thumb to
    // bar.position, so it springs back if the program did not take the new one.
    if (Find(w)) InvalidateRect(w, nullptr, false);
  }
  Notify(w, kScrollEnd, 0);
}

LResult ScrollBarProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  switch (id) {
    case msg::kCreate:
      Bars()[w.value] = Bar{};
      return 0;
    case msg::kDestroy:
      Bars().erase(w.value);
      return 0;
    case msg::kPaint:
      if (Bar* bar = Find(w)) Paint(w, *bar);
      return 0;
    case msg::kLButtonDown:
    // The class asks for double clicks, so the second of two quick presses arrives under this
    // message and must count as a press too.
    case msg::kLButtonDoubleClick:
      if (Bar* bar = Find(w)) Press(w, *bar, UnpackPoint(lp).y);
      return 0;
    case msg::kMouseMove:
      if (Bar* bar = Find(w)) Drag(w, *bar, UnpackPoint(lp).y);
      return 0;
    case msg::kLButtonUp:
      if (Bar* bar = Find(w)) Release(w, *bar);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

}  // namespace

namespace internal {
WindowClass ScrollBarClass() {
  return {kScrollBarClass, kClassDoubleClicks, ScrollBarProc, std::nullopt, "", ""};
}
}  // namespace internal

void SetScrollRange(WindowHandle w, int min, int max, bool redraw) {
  Bar* bar = Find(w);
  if (!bar) return;
  bar->min = min;
  // A max below min collapses the range to min, as 10..5 becomes 10..10; the clamp on the next
  // line needs min <= max.
  bar->max = std::max(min, max);
  bar->position = std::clamp(bar->position, bar->min, bar->max);
  if (redraw) InvalidateRect(w, nullptr, false);
}

void GetScrollRange(WindowHandle w, int& min, int& max) {
  Bar* bar = Find(w);
  min = bar ? bar->min : 0;
  max = bar ? bar->max : 0;
}

// Never notifies the parent. During a thumb drag the new position shows only after the release,
// since Paint draws trackPosition until then.
int SetScrollPos(WindowHandle w, int position, bool redraw) {
  Bar* bar = Find(w);
  if (!bar) return 0;
  int old = bar->position;
  bar->position = std::clamp(position, bar->min, bar->max);
  if (redraw && old != bar->position) InvalidateRect(w, nullptr, false);
  return old;
}

int GetScrollPos(WindowHandle w) {
  Bar* bar = Find(w);
  return bar ? bar->position : 0;
}

void ScrollBarAction(WindowHandle w, ScrollCode code, int position) {
  Bar* bar = Find(w);
  if (!bar || !TakesInput(w)) return;
  WindowHandle parent = GetParent(w);
  auto post = [&](ScrollCode c, int p) { PostMessage(parent, msg::kVScroll, static_cast<WParam>(c), ScrollLParam(p, w)); };
  // Either thumb code starts with a track notification; kScrollThumbPosition 40 posts track 40,
  // position 40 and then the end. The bar's own position stays as it is.
  if (code == kScrollThumbPosition || code == kScrollThumbTrack) {
    position = std::clamp(position, bar->min, bar->max);  // a drag never leaves the track
    post(kScrollThumbTrack, position);
    if (code == kScrollThumbPosition) post(kScrollThumbPosition, position);
  } else {
    post(code, position);
  }
  post(kScrollEnd, 0);
}

WindowHandle FindScrollBar(WindowHandle w) {
  for (WindowHandle child : GetChildren(w))
    if (Find(child)) return child;
  return {};
}

}  // namespace tandor::user
