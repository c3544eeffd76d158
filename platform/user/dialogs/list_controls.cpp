// List boxes and drop-down list combo boxes: both keep a list of ANSI items (sorted or
// in the order given) and one selection. A list box shows its rows with a scroll bar when
// they do not fit; a combo box shows the selected item and drops its list down in a window
// over everything. Typing a letter selects the next item that begins with it.
#include <algorithm>
#include <map>

#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"

namespace tandor::user {
namespace {

namespace look = internal::look;

// Runs two window classes, ListProc for list boxes and ComboProc for combo boxes, on one ListState
// per window held in a map. Keys, clicks and typed letters all end in Select, which sets the
// selection, repaints and tells the parent if asked. A combo box opens its list as a separate
// popup list box with a copy of the items; the two states point at each other, and the popup posts
// its choice back as kDropChosen. The public functions change the items and then call
// ItemsChanged, which brings selection, scroll bar and combo text back in line.
constexpr int kBorder = 2;
constexpr MessageId kDropChosen = 0x03C0;  // to a combo: its dropped list chose w (or -1)

// Between calls selection is -1 or a valid index into items. The same struct serves both kinds of
// window, and fields of the other kind stay empty.
struct ListState {
  std::vector<std::string> items;
  int selection = -1;
  int top = 0;              // list box: the first row shown
  WindowHandle bar;         // list box: its scroll bar
  WindowHandle combo;       // list box: the combo box it drops down for
  WindowHandle dropped;     // combo box: its list while dropped down
  int dropHeight = 0;       // combo box: the height of the dropped list
};

// Map entries keep their address when others are added. OpenDrop depends on that: it holds the
// combo's state while creating the list adds a second one.
std::map<std::uint32_t, ListState>& States() {
  static std::map<std::uint32_t, ListState> states;
  return states;
}

ListState* Find(WindowHandle w) {
  auto found = States().find(w.value);
  return found == States().end() ? nullptr : &found->second;
}

bool IsCombo(WindowHandle w) { return TypeOf(w) == ControlType::ComboBox; }
int RowHeight(WindowHandle w) { return internal::ControlFont(w).CellHeight(); }
int BarWidth() { return metrics::ScrollArrowHeight(); }
// Counts whole rows only: 100 pixels high with 16-pixel rows gives (100 - 4) / 16 = 6. The minimum
// of one keeps a very low box scrolling and paging.
int Rows(WindowHandle w) { return std::max(1, (GetClientRect(w).Height() - 2 * kBorder) / RowHeight(w)); }
int Count(const ListState& s) { return static_cast<int>(s.items.size()); }

// The parent's handler runs before this returns, so the state must be complete by then.
void Notify(WindowHandle w, int code) {
  SendMessage(GetParent(w), msg::kCommand, CommandWParam(GetControlId(w)), CommandLParam(w, code));
}

// --- list boxes ---

void SyncBar(WindowHandle w, ListState& s) {
  // The number of rows that don't fit is also the largest top: 10 items in 6 rows give 4, so top
  // runs from 0 to 4.
  int hidden = std::max(0, Count(s) - Rows(w));
  // Every scroll passes through here, so callers may hand ScrollTo a row out of range.
  s.top = std::clamp(s.top, 0, hidden);
  if (!s.bar) return;
  ShowWindow(s.bar, hidden > 0 ? kShowNA : kShowHide);
  SetScrollRange(s.bar, 0, std::max(hidden, 1), false);
  SetScrollPos(s.bar, s.top);
}

void ScrollTo(WindowHandle w, ListState& s, int top) {
  s.top = top;
  SyncBar(w, s);
  InvalidateRect(w, nullptr, true);
}

// Scrolls as little as needed: a selection above the view becomes its first row, one below becomes
// its last. With 6 rows, selecting row 9 from the top sets top to 9 - 6 + 1 = 4.
void ShowSelection(WindowHandle w, ListState& s) {
  if (s.selection < 0) return;
  if (s.selection < s.top) ScrollTo(w, s, s.selection);
  else if (s.selection >= s.top + Rows(w)) ScrollTo(w, s, s.selection - Rows(w) + 1);
}

// Puts the index in range, stores it and brings window, combo text and dropped list into step
// before the parent hears of it.
void Select(WindowHandle w, ListState& s, int index, bool notify) {
  index = Count(s) == 0 ? -1 : std::clamp(index, -1, Count(s) - 1);
  // Has to be worked out before the new index is stored; choosing the same row again sends no
  // notice.
  bool changed = index != s.selection;
  s.selection = index;
  InvalidateRect(w, nullptr, true);
  if (IsCombo(w)) SetWindowText(w, index >= 0 ? s.items[index] : "");  // a combo's text is its choice
  else ShowSelection(w, s);
  // Keeps the open list's highlight with the combo box. The list has no dropped list of its own,
  // so this goes one level deep.
  if (s.dropped) Select(s.dropped, States()[s.dropped.value], index, false);
  // A dropped list stays silent because its combo box reports the choice. Other list boxes report
  // only with the kListNotify style, combo boxes regardless of it.
  if (notify && changed && !s.combo && (IsCombo(w) || (GetStyle(w) & kListNotify))) Notify(w, notify::kSelectionChange);
}

// Rows and frame end where a visible scroll bar begins.
int ListWidth(WindowHandle w, const ListState& s) {
  int width = GetClientRect(w).Width();
  return s.bar && IsWindowVisible(s.bar) ? width - BarWidth() : width;
}

void PaintRows(gdi::DeviceContext& dc, WindowHandle w, const ListState& s) {
  gdi::Rect r = GetClientRect(w);
  int right = ListWidth(w, s);
  dc.FillRect({0, 0, right, r.bottom}, gdi::brushes::kWhite);
  if (s.combo) {  // a dropped list lies over other windows: a plain black frame
    for (gdi::Rect line : {gdi::Rect{0, 0, right, 1}, gdi::Rect{0, r.bottom - 1, right, r.bottom},
                           gdi::Rect{0, 0, 1, r.bottom}, gdi::Rect{right - 1, 0, right, r.bottom}})
      dc.FillRect(line, gdi::brushes::kBlack);
  } else {
    look::Edge(dc, {0, 0, right, r.bottom}, true);
    dc.FillRect({1, 1, right - 1, 2}, gdi::brushes::kBlack);
    dc.FillRect({1, 1, 2, r.bottom - 1}, gdi::brushes::kBlack);
  }
  dc.SetFont(&internal::ControlFont(w));
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.IntersectClip({kBorder, kBorder, right - 1, r.bottom - 1});
  int height = RowHeight(w);
  // Goes on past the whole rows that Rows counts, so a partly visible last row is drawn too and
  // cut by the clip.
  for (int i = s.top; i < Count(s) && (i - s.top) * height < r.Height(); ++i) {
    gdi::Rect row{kBorder, kBorder + (i - s.top) * height, right - 1, kBorder + (i - s.top + 1) * height};
    bool selected = i == s.selection;
    if (selected) dc.FillRect(row, {look::kSelection});
    dc.SetTextColor(selected ? gdi::colors::kWhite : gdi::colors::kBlack);
    dc.TextOut(row.left + 2, row.top, s.items[i]);
    if (selected && GetFocus() == w) look::FocusFrame(dc, row);
  }
}

// Above the rows this answers the row before top, and below them a row past the view, so selecting
// it during a drag scrolls the list. The answer can lie beyond the last item, which callers must
// check. With top 3 and 16-pixel rows, y = 40 gives 3 + 38 / 16 = 5.
int RowAt(WindowHandle w, const ListState& s, gdi::Point p) {
  if (p.y < kBorder) return s.top > 0 ? s.top - 1 : 0;
  return s.top + (p.y - kBorder) / RowHeight(w);
}

// The first item after the selection, wrapping round, whose text begins with `typed`
// (without regard to case); -1 for none.
int NextBeginningWith(const ListState& s, char typed) {
  char wanted = text::AnsiUpper(typed);
  // Starts one past the selection and tries it last, so pressing a letter again walks through its
  // items. With 5 items and row 4 selected, the first step looks at row 0; with no selection it is
  // row 0 as well. An empty list skips the loop, and so the division by zero.
  for (int step = 1; step <= Count(s); ++step) {
    int at = (s.selection + step) % Count(s);
    if (!s.items[at].empty() && text::AnsiUpper(s.items[at][0]) == wanted) return at;
  }
  return -1;
}

void TypeToFind(WindowHandle w, ListState& s, WParam typed) {
  // Control codes and values wider than one byte are not letters to look for.
  if (typed < 0x20 || typed > 0xFF) return;
  int at = NextBeginningWith(s, static_cast<char>(typed));
  if (at >= 0) Select(w, s, at, true);
}

void ListKey(WindowHandle w, ListState& s, int vk) {
  int rows = Rows(w);
  int at = s.selection;
  switch (vk) {
    // With nothing selected Up picks the first row; Down gets there too, since -1 + 1 is 0.
    case key::kUp: at = at < 0 ? 0 : at - 1; break;
    case key::kDown: at = at + 1; break;
    case key::kPageUp: at = std::max(0, at - rows + 1); break;
    // A page is one row less than the view, so one row stays in sight. With nothing selected it
    // goes to the last row of the first page.
    case key::kPageDown: at = at < 0 ? rows - 1 : at + rows - 1; break;
    case key::kHome: at = 0; break;
    case key::kEnd: at = Count(s) - 1; break;
    default: return;
  }
  // With 10 items and 6 rows, Page Down from row 7 asks for 12 and gets 9. An empty list is left
  // out because the clamp would have its upper bound below its lower one.
  if (Count(s) > 0) Select(w, s, std::clamp(at, 0, Count(s) - 1), true);
}

// Moves the view only; the selection stays, even out of sight.
void ListScroll(WindowHandle w, ListState& s, int code, int position) {
  int rows = Rows(w);
  switch (code) {
    case kScrollLineUp: ScrollTo(w, s, s.top - 1); break;
    case kScrollLineDown: ScrollTo(w, s, s.top + 1); break;
    case kScrollPageUp: ScrollTo(w, s, s.top - rows); break;
    case kScrollPageDown: ScrollTo(w, s, s.top + rows); break;
    case kScrollThumbTrack:
    case kScrollThumbPosition: ScrollTo(w, s, position); break;
    default: break;
  }
}

void ListPress(WindowHandle w, ListState& s, gdi::Point p, bool twice) {
  // A dropped list leaves the focus with its combo box, which goes on handling the keys.
  if (!s.combo) SetFocus(w);
  SetCapture(w);
  int row = RowAt(w, s, p);
  // A press below the last item changes nothing.
  if (row < Count(s)) Select(w, s, row, true);
  // Sent after Select, so the parent finds the new selection when it asks.
  if (twice && row < Count(s) && !s.combo && (GetStyle(w) & kListNotify)) Notify(w, notify::kDoubleClick);
}

LResult ListProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  ListState& s = States()[w.value];
  switch (id) {
    case msg::kCreate: {
      gdi::Rect r = GetClientRect(w);
      // The bar is a child along the right edge. With no items yet, the SyncBar that follows hides
      // it.
      s.bar = CreateWindow({kScrollBarClass, "", kStyleChild, {r.right - BarWidth(), 0, r.right, r.bottom}, w, 0});
      SyncBar(w, s);
      return 0;
    }
    case msg::kDestroy:
      // s is gone after this, so nothing may use it before the return.
      States().erase(w.value);
      return 0;
    case msg::kPaint: {
      PaintSession session = BeginPaint(w);
      PaintRows(session.dc, w, s);
      EndPaint(w, session);
      return 0;
    }
    case msg::kVScroll:
      ListScroll(w, s, static_cast<int>(wp), ScrollPosition(lp));
      return 0;
    case msg::kKeyDown:
      ListKey(w, s, static_cast<int>(wp));
      return 0;
    case msg::kChar:
      TypeToFind(w, s, wp);
      return 0;
    case msg::kActivate:  // a press on a dropped list: its dialog stays the active window
      if (wp && s.combo) SetActiveWindow(GetTopLevel(s.combo));
      return 0;
    case msg::kLButtonDown:
    case msg::kLButtonDoubleClick:
      ListPress(w, s, UnpackPoint(lp), id == msg::kLButtonDoubleClick);
      return 0;
    case msg::kMouseMove:
      if (GetCapture() == w) {
        int row = RowAt(w, s, UnpackPoint(lp));
        // Skipping the row already selected saves a repaint for each small mouse move.
        if (row < Count(s) && row != s.selection) Select(w, s, row, true);
      }
      return 0;
    case msg::kLButtonUp:
      if (GetCapture() == w) ReleaseCapture();
      // Posted rather than sent, because the combo box destroys this list in answer and this
      // handler must be done first. The index travels plus one: row 4 sends 5, and no selection
      // sends 0.
      if (s.combo) PostMessage(s.combo, kDropChosen, static_cast<WParam>(s.selection + 1), 0);
      return 0;
    case msg::kSetFocus:
      internal::ControlFocused(w);
      InvalidateRect(w, nullptr, true);
      return 0;
    case msg::kKillFocus:
      InvalidateRect(w, nullptr, true);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

// --- combo boxes ---

int FieldHeight(WindowHandle w) { return RowHeight(w) + 6; }

void CloseDrop(WindowHandle w, ListState& s) {
  if (!s.dropped) return;
  WindowHandle list = s.dropped;
  // Cleared before the window is destroyed, so if that leads back here the second call finds
  // nothing to close.
  s.dropped = {};
  DestroyWindow(list);
  InvalidateRect(w, nullptr, true);
}

// On the screen below the field, or above it where the screen has more room there.
gdi::Rect DropRect(WindowHandle w, const ListState& s) {
  // Needs at least one item, or the clamp's bounds cross; OpenDrop turns empty lists away.
  int rows = std::clamp((s.dropHeight - 2 * kBorder) / RowHeight(w), 1, Count(s));
  auto heightIn = [&](int room) {
    // Cuts the height to whole rows that fit the room, at least one and at most the rows wanted.
    return std::clamp((room - 2 * kBorder) / RowHeight(w), 1, rows) * RowHeight(w) + 2 * kBorder;
  };
  gdi::Rect field = GetWindowRect(w);
  int below = metrics::ScreenHeight() - field.bottom, above = field.top;
  // Below wins if all rows fit there or it has no less room than above. For 8 rows of 16 pixels,
  // 132 with borders, a field from 400 to 422 on a 480-pixel screen has 58 below and 400 above, so
  // the list goes up, from 268 to 400.
  bool down = rows * RowHeight(w) + 2 * kBorder <= below || below >= above;
  int height = heightIn(down ? below : above);
  int top = down ? field.bottom : field.top - height;
  // Shifts the list sideways to stay on the screen; the inner maximum keeps the bounds in order
  // for a field wider than the screen.
  int left = std::clamp(field.left, 0, std::max(0, metrics::ScreenWidth() - field.Width()));
  return {left, top, left + field.Width(), top + height};
}

void OpenDrop(WindowHandle w, ListState& s) {
  if (s.dropped || Count(s) == 0) return;
  WindowHandle list = CreateWindow({kListBoxClass, "", kStylePopup, DropRect(w, s), GetTopLevel(w), 0});
  if (!list) return;
  ShowWindow(list, kShowNA);
  ListState& ls = States()[list.value];
  // Set before Select, which sends no notice for a list that belongs to a combo box.
  ls.combo = w;
  ls.items = s.items;
  // The list was created empty, so its bar and scroll range are worked out again now that the
  // items are in.
  SyncBar(list, ls);
  Select(list, ls, s.selection, false);
  // From here on a Select on the combo box moves this list's highlight too.
  s.dropped = list;
}

void PaintCombo(gdi::DeviceContext& dc, WindowHandle w, const ListState& s) {
  gdi::Rect r = GetClientRect(w);
  int button = BarWidth();
  gdi::Rect field{0, 0, r.right - button, r.bottom};
  dc.FillRect(field, gdi::brushes::kWhite);
  look::Edge(dc, field, true);
  dc.FillRect({1, 1, field.right - 1, 2}, gdi::brushes::kBlack);
  dc.FillRect({1, 1, 2, r.bottom - 1}, gdi::brushes::kBlack);
  // The button looks pressed for as long as the list is open.
  gdi::Rect face = look::ButtonFace(dc, {r.right - button, 0, r.right, r.bottom}, s.dropped.value != 0, false);
  int mid = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
  // Four lines of 7, 5, 3 and 1 pixels make an arrow pointing down.
  for (int i = 0; i < 4; ++i) dc.FillRect({mid - 3 + i, cy - 1 + i, mid + 4 - i, cy + i}, gdi::brushes::kBlack);
  dc.SetFont(&internal::ControlFont(w));
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  gdi::Rect text{kBorder + 1, kBorder + 1, field.right - 2, r.bottom - 2};
  bool focused = GetFocus() == w;
  if (focused) dc.FillRect(text, {look::kSelection});
  dc.SetTextColor(focused ? gdi::colors::kWhite : gdi::colors::kBlack);
  dc.IntersectClip(text);
  if (s.selection >= 0) dc.TextOut(text.left + 1, (r.Height() - RowHeight(w)) / 2, s.items[s.selection]);
}

// Answers whether the key was used; ComboProc hands unused system keys to DefWindowProc.
bool ComboKey(WindowHandle w, ListState& s, int vk, bool alt) {
  if (vk == key::Function(4) || (alt && (vk == key::kDown || vk == key::kUp))) {
    if (s.dropped) CloseDrop(w, s);
    else OpenDrop(w, s);
    return true;
  }
  if (alt) return false;
  // Both keys just close the list. The arrow keys have already changed the combo's selection, so
  // Escape doesn't bring the old one back.
  if ((vk == key::kEnter || vk == key::kEscape) && s.dropped) {
    CloseDrop(w, s);
    return true;
  }
  int at = s.selection;
  switch (vk) {
    case key::kUp: case key::kLeft: at = std::max(0, at - 1); break;
    case key::kDown: case key::kRight: at = at + 1; break;
    case key::kHome: at = 0; break;
    case key::kEnd: at = Count(s) - 1; break;
    default: return false;
  }
  if (Count(s) > 0) Select(w, s, std::clamp(at, 0, Count(s) - 1), true);
  return true;
}

LResult ComboProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  ListState& s = States()[w.value];
  switch (id) {
    case msg::kCreate: {
      // The template's height is that of the dropped list; the box itself is one row.
      gdi::Rect r = GetWindowRect(w);
      // GetWindowRect answers in screen coordinates, but a child is moved in its parent's.
      gdi::Point at = ScreenToClient(GetParent(w), {r.left, r.top});
      // The list gets what the field leaves, but at least three rows' height. A template height of
      // 100 with 16-pixel rows leaves 100 - 22 = 78, room for (78 - 4) / 16 = 4 rows.
      s.dropHeight = std::max(r.Height() - FieldHeight(w), 3 * RowHeight(w));
      MoveWindow(w, {at.x, at.y, at.x + r.Width(), at.y + FieldHeight(w)}, false);
      return 0;
    }
    case msg::kDestroy:
      // Must come before the erase, since it finds the open list through this state.
      CloseDrop(w, s);
      States().erase(w.value);
      return 0;
    case msg::kPaint: {
      PaintSession session = BeginPaint(w);
      PaintCombo(session.dc, w, s);
      EndPaint(w, session);
      return 0;
    }
    case msg::kLButtonDown:
    case msg::kLButtonDoubleClick:
      SetFocus(w);
      if (s.dropped) CloseDrop(w, s);
      else OpenDrop(w, s);
      return 0;
    case kDropChosen:
      // wp is the row plus one; 0 means the list had no selection, and the combo box keeps its
      // own.
      if (wp > 0) Select(w, s, static_cast<int>(wp) - 1, true);
      CloseDrop(w, s);
      return 0;
    case msg::kKeyDown:
      ComboKey(w, s, static_cast<int>(wp), false);
      return 0;
    case msg::kSysKeyDown:
      if (!ComboKey(w, s, static_cast<int>(wp), true)) return DefWindowProc(w, id, wp, lp);
      return 0;
    case msg::kChar:
      TypeToFind(w, s, wp);
      return 0;
    case msg::kCancelMode:
      CloseDrop(w, s);
      return 0;
    case msg::kSetFocus:
      internal::ControlFocused(w);
      InvalidateRect(w, nullptr, true);
      return 0;
    case msg::kKillFocus:
      // wp names the window that gets the focus; the list stays open only if that is the list
      // itself.
      if (WindowHandle(static_cast<std::uint32_t>(wp)) != s.dropped) CloseDrop(w, s);
      InvalidateRect(w, nullptr, true);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

// Call it after any change to items. It corrects the selection without telling the parent.
void ItemsChanged(WindowHandle w, ListState& s) {
  // With no items left this gives -1.
  s.selection = std::min(s.selection, Count(s) - 1);
  if (IsCombo(w)) {
    // An open list holds a copy of the old items, so it is closed rather than updated.
    CloseDrop(w, s);
    SetWindowText(w, s.selection >= 0 ? s.items[s.selection] : "");
  } else {
    SyncBar(w, s);
  }
  InvalidateRect(w, nullptr, true);
}

bool Sorted(WindowHandle w) { return GetStyle(w) & kListSorted; }

}  // namespace

void internal::RegisterListBoxClass() {
  RegisterWindowClass({kListBoxClass, kClassDoubleClicks, ListProc, gdi::brushes::kWhite, "", ""});
}

void internal::RegisterComboBoxClass() {
  RegisterWindowClass({kComboBoxClass, 0, ComboProc, gdi::brushes::kLightGrey, "", ""});
}

int ListInsert(WindowHandle list, int index, std::string_view ansi) {
  ListState* s = Find(list);
  if (!s) return -1;
  // An index out of range, such as -1, appends. The place is taken as given, even in a sorted
  // list.
  if (index < 0 || index > Count(*s)) index = Count(*s);
  s->items.insert(s->items.begin() + index, std::string(ansi));
  // Keeps the same item selected: with row 2 selected, an insert at 1 makes it 3. A selection of
  // -1 is below any index and stays.
  if (s->selection >= index) ++s->selection;
  ItemsChanged(list, *s);
  return index;
}

int ListAdd(WindowHandle list, std::string_view ansi) {
  ListState* s = Find(list);
  if (!s) return -1;
  int index = Count(*s);
  if (Sorted(list)) {
    std::string key = text::AnsiUpper(ansi);
    // The search needs the items already in upper-case order. Equal texts go after those present:
    // "pear" added to "apple", "Pear" gets index 2.
    auto at = std::upper_bound(s->items.begin(), s->items.end(), key,
                               [](const std::string& k, const std::string& item) { return k < text::AnsiUpper(item); });
    index = static_cast<int>(at - s->items.begin());
  }
  return ListInsert(list, index, ansi);
}

bool ListDelete(WindowHandle list, int index) {
  ListState* s = Find(list);
  if (!s || index < 0 || index >= Count(*s)) return false;
  s->items.erase(s->items.begin() + index);
  // Deleting the selected item leaves no selection; deleting one before it moves the index down,
  // so the same item stays selected.
  if (s->selection == index) s->selection = -1;
  else if (s->selection > index) --s->selection;
  ItemsChanged(list, *s);
  return true;
}

void ListClear(WindowHandle list) {
  ListState* s = Find(list);
  if (!s) return;
  s->items.clear();
  s->selection = -1;
  s->top = 0;
  ItemsChanged(list, *s);
}

int ListCount(WindowHandle list) {
  ListState* s = Find(list);
  return s ? Count(*s) : 0;
}

std::string ListText(WindowHandle list, int index) {
  ListState* s = Find(list);
  // An index out of range reads the same as an item with an empty text.
  if (!s || index < 0 || index >= Count(*s)) return {};
  return s->items[index];
}

int ListSelection(WindowHandle list) {
  ListState* s = Find(list);
  return s ? s->selection : -1;
}

// The program's way to select: -1 clears the selection, and the parent gets no notice.
bool ListSelect(WindowHandle list, int index) {
  ListState* s = Find(list);
  if (!s || index < -1 || index >= Count(*s)) return false;
  Select(list, *s, index, false);
  return true;
}

// Selects as a user would: the control must be enabled, -1 is refused, and a change is reported
// under the rules in Select.
bool ListChoose(WindowHandle list, int index) {
  ListState* s = Find(list);
  if (!s || index < 0 || index >= Count(*s) || !IsWindowEnabled(list)) return false;
  Select(list, *s, index, true);
  return true;
}

// Compares whole texts without regard to case. The search begins after start, so -1 covers the
// whole list and 2 begins at row 3; it doesn't wrap round.
int ListFind(WindowHandle list, std::string_view ansi, int start) {
  ListState* s = Find(list);
  if (!s) return -1;
  std::string key = text::AnsiUpper(ansi);
  for (int i = std::max(start + 1, 0); i < Count(*s); ++i)
    if (text::AnsiUpper(s->items[i]) == key) return i;
  return -1;
}

int ListTop(WindowHandle list) {
  ListState* s = Find(list);
  return s ? s->top : 0;
}

void ListSetTop(WindowHandle list, int index) {
  // SyncBar brings the index into range; combo boxes have no rows of their own to scroll.
  if (ListState* s = Find(list); s && !IsCombo(list)) ScrollTo(list, *s, index);
}

void ShowDropDown(WindowHandle combo, bool show) {
  ListState* s = Find(combo);
  if (!s || !IsCombo(combo)) return;
  // Asking for the state it is already in does nothing, and an empty list doesn't open.
  if (show) OpenDrop(combo, *s);
  else CloseDrop(combo, *s);
}

bool DroppedDown(WindowHandle combo) {
  ListState* s = Find(combo);
  return s && s->dropped;
}

}  // namespace tandor::user
