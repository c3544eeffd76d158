/*
 * Shows a pop-up window below the caption's box and runs it through TrackInput until an item is
 * chosen or the menu is dismissed. Take judges the input messages and returns false to end that
 * loop, leaving the pick in the menu's chosen field, where 0 means none. The window procedure
 * captures nothing and reaches the open menu only through the shared pointer painted, so that must
 * be set before the window is shown.
 */
#include "platform/user/menus/system_menu.h"

#include <algorithm>

#include "platform/user/keys.h"
#include "platform/user/menus/menu_drawing.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace tandor::user {
namespace {

constexpr const char* kSystemMenuClass = "systemmenu";

struct OpenMenu {
  std::vector<MenuItem> items{Item(kSysMove, "&Verschieben"), Separator(), Item(kSysClose, "S&chließen\tAlt+F4")};
  // Initialized from items, so it must stay declared after them.
  menus::PopupLayout layout = menus::LayoutPopup(items);
  int highlighted = -1;
  WindowHandle window;
  int chosen = 0;

  void Highlight(int item) {
    highlighted = item;
    InvalidateRect(window, nullptr, false);
  }
  void Step(int step) {
    int count = static_cast<int>(items.size());
    // With nothing highlighted, Up starts from 0 so that it wraps to the last item: (0 - 1) % 3 +
    // 3 gives 2. From -1 it would reach the separator at 1 and go on to 0.
    int item = highlighted < 0 && step < 0 ? 0 : highlighted;
    do item = ((item + step) % count + count) % count;
    while (items[item].IsSeparator());
    Highlight(item);
  }
  int ItemAt(gdi::Point screen) const {
    gdi::Rect place = GetWindowRect(window);
    if (!place.Contains(screen)) return -1;
    return menus::PopupItemAt(layout, items, {screen.x - place.left, screen.y - place.top});
  }
  // False when the key ends the menu.
  bool Key(int vk) {
    switch (vk) {
      case key::kUp: Step(-1); return true;
      case key::kDown: Step(1); return true;
      case key::kEnter: chosen = highlighted >= 0 ? items[highlighted].id : 0; return false;
      case key::kEscape: return false;
      default: return true;
    }
  }
  bool Mnemonic(char letter) {
    for (const MenuItem& item : items)
      if (!item.IsSeparator() && MenuMnemonic(item.text) == text::AnsiUpper(letter)) chosen = item.id;
    return chosen == 0;
  }
};

OpenMenu* painted = nullptr;

void RegisterClass() {
  static const bool registered = RegisterWindowClass(
      {kSystemMenuClass, 0,
       [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
         if (id == msg::kActivate) {  // a press on the menu: its window stays the active one
           if (wp) SetActiveWindow(GetParent(w));
           return 0;
         }
         if (id != msg::kPaint || !painted) return DefWindowProc(w, id, wp, lp);
         PaintSession session = BeginPaint(w);
         menus::PaintPopup(session.dc, painted->items, painted->layout, painted->highlighted);
         EndPaint(w, session);
         return 0;
       },
       gdi::brushes::kWhite});
  (void)registered;
}

// The box at the caption's left end, in screen pixels.
gdi::Rect SystemBox(WindowHandle w) {
  gdi::Rect frame = GetWindowRect(w);
  int fw = metrics::FrameWidth(GetStyle(w)), size = metrics::CaptionHeight();
  return {frame.left + fw, frame.top + fw, frame.left + fw + size, frame.top + fw + size};
}

// False when the press ends the menu: outside it, or the second press of a double-click
// on the box, which closes the window.
bool Press(OpenMenu& menu, WindowHandle w, const Message& m) {
  int item = menu.ItemAt(m.screenPoint);
  if (item >= 0) {
    menu.Highlight(item);
    return true;
  }
  // The double-click message arrives though this class does not ask for it, as TrackInput's
  // tracking flag is on.
  if (m.id == msg::kLButtonDoubleClick && SystemBox(w).Contains(m.screenPoint)) menu.chosen = kSysClose;
  return false;
}

bool Take(OpenMenu& menu, WindowHandle w, const Message& m) {
  switch (m.id) {
    case msg::kKeyDown:
    case msg::kSysKeyDown:
      // Enter and Escape are left out: they end the menu, and their characters would stay queued
      // for the window that has the focus afterwards.
      if (m.w >= static_cast<WParam>(key::k0) && m.w <= static_cast<WParam>(key::Letter('Z')))
        TranslateMessage(m);  // letters come back as characters: the mnemonics
      return menu.Key(static_cast<int>(m.w));
    case msg::kChar:
    case msg::kSysChar:
      return menu.Mnemonic(static_cast<char>(m.w));
    case msg::kMouseMove:
      if (int item = menu.ItemAt(m.screenPoint); item >= 0 && item != menu.highlighted) menu.Highlight(item);
      return true;
    case msg::kLButtonDown:
    case msg::kLButtonDoubleClick:
    case msg::kRButtonDown:
      return Press(menu, w, m);
    case msg::kLButtonUp: {
      int item = menu.ItemAt(m.screenPoint);
      // The release of the press that opened the menu lands here, on the box, and must not close
      // it.
      if (item < 0) return true;
      menu.chosen = menu.items[item].id;
      return false;
    }
    default:
      return true;
  }
}

}  // namespace

void TrackSystemMenu(WindowHandle w, bool byMouse) {
  RegisterClass();
  OpenMenu menu;
  gdi::Rect box = SystemBox(w);
  gdi::Size size = menu.layout.size;
  // Keeps the menu on the screen: at width 640, a menu 150 wide for a box at 600 starts at 490.
  // The outer max lets one wider than the screen start at 0.
  int left = std::max(0, std::min(box.left, metrics::ScreenWidth() - size.width));
  int top = std::max(0, std::min(box.bottom, metrics::ScreenHeight() - size.height));
  menu.window = CreateWindow({kSystemMenuClass, "", kStylePopup, {left, top, left + size.width, top + size.height}, w});
  if (!menu.window) return;
  // TrackInput dispatches other messages meanwhile, so another menu may open inside this one; each
  // puts back the pointer it found before its own menu leaves the stack.
  OpenMenu* outer = painted;
  painted = &menu;
  ShowWindow(menu.window, kShowNA);
  if (!byMouse) menu.Step(1);
  TrackInput(menu.window, [&](const Message& m) { return Take(menu, w, m); });
  painted = outer;
  DestroyWindow(menu.window);
  // Posted, not sent, so the command runs from the queue after the menu is gone; if w no longer
  // exists, PostMessage drops it.
  if (menu.chosen) PostMessage(w, msg::kSysCommand, static_cast<WParam>(menu.chosen), 0);
}

}  // namespace tandor::user
