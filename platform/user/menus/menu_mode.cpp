/*
 * Runs the menu mode: one MenuMode object holds the bar being used, its selected item and the
 * stack of open popups, outermost first. The message loop passes each message through
 * TranslateMenuMessage, which watches for Alt pressed alone and otherwise lets the mode deal with
 * keys and mouse; presses on the bar and Alt+letter arrive through MenuBarControl. Both ways end
 * in opening a popup or in Choose, which leaves the mode and posts the command. The stack refers
 * to items inside the bar's menu, so those item lists must not be changed or replaced while a
 * popup is open.
 */
#include "platform/user/menus/menu_mode.h"

#include "platform/user/keys.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"

namespace tandor::user {
namespace menus {
namespace {

constexpr const char* kPopupClass = "menupopup";

struct OpenPopup {
  const MenuItem* popup = nullptr;  // the item whose items are shown
  WindowHandle window;
  PopupLayout layout;
  int highlighted = -1;

  const std::vector<MenuItem>& Items() const { return popup->items; }
};

class MenuMode {
 public:
  bool Active() const { return bar_ != nullptr; }
  void Enter(MenuBarControl& bar, int item);
  void Leave();
  // The window is tested before its bar is asked for, and the bar must still be this one: the
  // owner may have been destroyed or given another menu.
  bool StillThere() const { return bar_ && IsWindow(bar_->Owner()) && GetMenuBar(bar_->Owner()) == bar_; }

  void PressOnBar(MenuBarControl& bar, int item);
  bool BarMnemonic(MenuBarControl& bar, char letter);
  bool Message(const user::Message& m);
  void PaintPopupWindow(WindowHandle w);
  std::vector<OpenPopupView> View() const {
    std::vector<OpenPopupView> view;
    for (const OpenPopup& open : popups_) view.push_back({open.window, open.highlighted});
    return view;
  }
  int BarItem() const { return Active() ? barItem_ : -1; }

 private:
  const std::vector<MenuItem>& BarItems() const { return bar_->Items().items; }
  void SelectBarItem(int item, bool open);
  void OpenPopupOf(const MenuItem& item, bool highlightFirst);
  void CloseFrom(std::size_t level);
  void Highlight(std::size_t level, int item);
  void Activate(std::size_t level, int item);  // Enter, a mnemonic, a click
  void Choose(const MenuItem& item);
  bool Key(int virtualKey);  // false for a key the menu does not use
  void Mnemonic(char letter);
  void Mouse(MessageId id, gdi::Point screen);
  void MoveInPopup(int step);
  int LevelAt(gdi::Point screen) const;

  MenuBarControl* bar_ = nullptr;
  int barItem_ = -1;
  MessageId releaseToSwallow_ = 0;  // of the press outside that closed the menu
  // The index is the nesting level: 0 hangs from the bar, the last one has the keyboard.
  std::vector<OpenPopup> popups_;
};

MenuMode& TheMenuMode() {
  static MenuMode mode;
  return mode;
}

// Alt pressed and released with no other key between enters or leaves the bar.
bool altArmed = false;

bool IsMouse(MessageId id) { return id >= msg::kMouseMove && id <= msg::kRButtonDoubleClick; }

// Wraps at both ends. C++ keeps the sign in a remainder, hence the added count: from 0 by -1 in 5
// gives -1, then 4. `count` must not be 0.
int Step(int from, int step, int count) { return ((from + step) % count + count) % count; }

void MenuMode::Enter(MenuBarControl& bar, int item) {
  if (bar_ != &bar) Leave();
  bar_ = &bar;
  SelectBarItem(item, false);
}

void MenuMode::Leave() {
  CloseFrom(0);
  // Resetting the highlight redraws the owner's frame, so it is done only while the owner still
  // has this bar.
  if (bar_ && StillThere()) bar_->SetHighlighted(-1);
  bar_ = nullptr;
  barItem_ = -1;
}

void MenuMode::SelectBarItem(int item, bool open) {
  CloseFrom(0);
  barItem_ = item;
  bar_->SetHighlighted(item);
  if (open && BarItems()[item].IsPopup()) OpenPopupOf(BarItems()[item], true);
}

void MenuMode::OpenPopupOf(const MenuItem& item, bool highlightFirst) {
  // A static initialiser, so the class is registered once, when the first popup opens.
  static const bool registered = RegisterWindowClass(
      {kPopupClass, 0,
       [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
         if (id == msg::kPaint) {
           TheMenuMode().PaintPopupWindow(w);
           return 0;
         }
         // A press on a popup activates it; the owner stays the active window.
         if (id == msg::kActivate) {
           if (wp) SetActiveWindow(GetParent(w));
           return 0;
         }
         return DefWindowProc(w, id, wp, lp);
       },
       gdi::brushes::kWhite});
  (void)registered;
  OpenPopup open{&item, {}, LayoutPopup(item.items), -1};
  gdi::Size size = open.layout.size;
  gdi::Point at;
  if (popups_.empty()) {
    gdi::Rect bar = bar_->ScreenRect();
    // One pixel up, so that the popup's top border falls on the black line under the bar.
    at = {bar.left + bar_->Slots()[barItem_].left, bar.bottom - 1};
  } else {
    const OpenPopup& parent = popups_.back();
    gdi::Rect p = GetWindowRect(parent.window);
    // Overlaps the parent by 3 pixels; the 1 taken off the top cancels the border, so the first
    // row lines up with the parent's highlighted row. The parent must therefore have a highlighted
    // item, which callers see to before they open a nested popup.
    at = {p.right - 3, p.top + parent.layout.rows[parent.highlighted].top - 1};
    // To the left of the parent when the right side lacks room: with a parent from 500 to 600, a
    // popup 120 wide and a screen of 640, 597 + 120 is too far and it goes to 383.
    if (at.x + size.width > metrics::ScreenWidth()) at.x = p.left - size.width + 3;
  }
  // The outer max wins, so a popup larger than the screen shows its top left part.
  at.x = std::max(0, std::min(at.x, metrics::ScreenWidth() - size.width));
  at.y = std::max(0, std::min(at.y, metrics::ScreenHeight() - size.height));
  open.window = CreateWindow({kPopupClass, "", kStylePopup,
                              {at.x, at.y, at.x + size.width, at.y + size.height},
                              bar_->Owner()});
  // Recorded before it is shown, since painting looks the window up in the stack, and before
  // MoveInPopup, which works on the last entry.
  popups_.push_back(open);
  ShowWindow(open.window, kShowNA);
  if (highlightFirst) MoveInPopup(1);
}

void MenuMode::CloseFrom(std::size_t level) {
  while (popups_.size() > level) {
    WindowHandle w = popups_.back().window;
    // Removed from the stack first, so that whatever runs during the destruction no longer finds
    // this popup. The innermost goes first.
    popups_.pop_back();
    DestroyWindow(w);
  }
}

void MenuMode::Highlight(std::size_t level, int item) {
  OpenPopup& open = popups_[level];
  if (open.highlighted == item) return;
  open.highlighted = item;
  InvalidateRect(open.window, nullptr, false);
}

void MenuMode::MoveInPopup(int step) {
  OpenPopup& open = popups_.back();
  int count = static_cast<int>(open.Items().size());
  // With nothing highlighted, down steps from -1 to 0. Up has to start from 0 to wrap to the last
  // item; from -1 it would land on the one before it.
  int item = open.highlighted < 0 && step < 0 ? 0 : open.highlighted;
  // At most one round, so a popup that is empty or holds just separators leaves the highlight
  // alone. Grayed items are stopped at.
  for (int tries = 0; tries < count; ++tries) {
    item = Step(item, step, count);
    if (!open.Items()[item].IsSeparator()) {
      Highlight(popups_.size() - 1, item);
      return;
    }
  }
}

void MenuMode::Activate(std::size_t level, int item) {
  CloseFrom(level + 1);
  Highlight(level, item);
  // Refers to the menu's own item, not to the stack, so it stays valid when OpenPopupOf adds an
  // entry.
  const MenuItem& chosen = popups_[level].Items()[item];
  if (chosen.IsPopup()) OpenPopupOf(chosen, true);
  else Choose(chosen);
}

void MenuMode::Choose(const MenuItem& item) {
  // A grayed item does nothing and the menu stays as it is.
  if (item.grayed || item.IsSeparator()) return;
  // Owner and id are taken before Leave, which clears `bar_`. The command is posted rather than
  // sent, so its handler runs from the message loop with the menu already closed.
  WindowHandle owner = bar_->Owner();
  int id = item.id;
  Leave();
  PostMessage(owner, msg::kCommand, CommandWParam(id), CommandLParam({}, 0));
}

void MenuMode::PressOnBar(MenuBarControl& bar, int item) {
  // A press beside the items, or again on the item whose popup is open, closes the menu.
  if (item < 0 || (bar_ == &bar && item == barItem_ && !popups_.empty())) {
    Leave();
    return;
  }
  Enter(bar, item);
  const MenuItem& chosen = BarItems()[item];
  // A release outside the client area reaches no one: a bar command goes at the press.
  if (chosen.IsPopup()) OpenPopupOf(chosen, false);
  else Choose(chosen);
}

bool MenuMode::BarMnemonic(MenuBarControl& bar, char letter) {
  const auto& items = bar.Items().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // MenuMnemonic answers in upper case, so `letter` has to come in upper case too. The first
    // item with the letter is taken.
    if (MenuMnemonic(items[i].text) != letter) continue;
    // Comes before the choice because OpenPopupOf and Choose both read `bar_`.
    Enter(bar, static_cast<int>(i));
    if (items[i].IsPopup()) OpenPopupOf(items[i], true);
    else Choose(items[i]);
    return true;
  }
  return false;
}

void MenuMode::Mnemonic(char letter) {
  if (popups_.empty()) {
    BarMnemonic(*bar_, letter);
    return;
  }
  // Only the innermost popup is searched; letters of its parents and of the bar do not count while
  // it is open.
  const auto& items = popups_.back().Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].IsSeparator() && MenuMnemonic(items[i].text) == letter) {
      Activate(popups_.size() - 1, static_cast<int>(i));
      return;
    }
}

bool MenuMode::Key(int virtualKey) {
  int count = static_cast<int>(BarItems().size());
  // Left and Right pass this on, so that moving along the bar with a popup open opens the next
  // item's popup too.
  bool open = !popups_.empty();
  switch (virtualKey) {
    case key::kEscape:
      if (open) CloseFrom(popups_.size() - 1);
      else Leave();
      return true;
    case key::kF10:
      Leave();
      return true;
    case key::kLeft:
      // In a nested popup Left goes back one level; in the first one it moves to the bar item
      // before, from the first to the last.
      if (popups_.size() > 1) CloseFrom(popups_.size() - 1);
      else SelectBarItem(Step(barItem_, -1, count), open);
      return true;
    case key::kRight: {
      // Right enters the highlighted nested popup; on any other item it moves to the next bar
      // item, however deep the popups are.
      if (open && popups_.back().highlighted >= 0) {
        const MenuItem& item = popups_.back().Items()[popups_.back().highlighted];
        if (item.IsPopup()) {
          OpenPopupOf(item, true);
          return true;
        }
      }
      SelectBarItem(Step(barItem_, 1, count), open);
      return true;
    }
    case key::kUp:
    case key::kDown:
      if (open) MoveInPopup(virtualKey == key::kDown ? 1 : -1);
      else if (BarItems()[barItem_].IsPopup()) OpenPopupOf(BarItems()[barItem_], true);
      return true;
    case key::kEnter:
      if (open) {
        if (popups_.back().highlighted >= 0) Activate(popups_.size() - 1, popups_.back().highlighted);
      } else if (BarItems()[barItem_].IsPopup()) {
        OpenPopupOf(BarItems()[barItem_], true);
      } else {
        Choose(BarItems()[barItem_]);
      }
      return true;
    default:
      return false;
  }
}

int MenuMode::LevelAt(gdi::Point screen) const {
  // From the innermost outwards, because a nested popup covers part of its parent and must win
  // there.
  for (std::size_t level = popups_.size(); level-- > 0;)
    if (GetWindowRect(popups_[level].window).Contains(screen)) return static_cast<int>(level);
  return -1;
}

void MenuMode::Mouse(MessageId id, gdi::Point screen) {
  int level = LevelAt(screen);
  if (level < 0) {
    if (id == msg::kLButtonDown || id == msg::kRButtonDown || id == msg::kLButtonDoubleClick) {
      Leave();
      // The press has closed the menu, but its release is still to come; Message drops it so that
      // the window below does not get a release without a press.
      releaseToSwallow_ = id == msg::kRButtonDown ? msg::kRButtonUp : msg::kLButtonUp;
    }
    return;
  }
  const OpenPopup& open = popups_[level];
  gdi::Rect place = GetWindowRect(open.window);
  int item = PopupItemAt(open.layout, open.Items(), {screen.x - place.left, screen.y - place.top});
  if (item < 0) return;
  auto at = static_cast<std::size_t>(level);
  const MenuItem& target = open.Items()[item];
  if (id == msg::kMouseMove) {
    Highlight(at, item);
  } else if (id == msg::kLButtonDown || id == msg::kLButtonDoubleClick) {
    // A press on the item whose popup is already showing keeps that popup instead of closing and
    // reopening it.
    bool alreadyOpen = popups_.size() > at + 1 && popups_[at + 1].popup == &target;
    if (!alreadyOpen) CloseFrom(at + 1);
    Highlight(at, item);
    if (target.IsPopup() && !alreadyOpen) OpenPopupOf(target, false);
  } else if (id == msg::kLButtonUp && !target.IsPopup()) {
    Choose(target);
  }
}

bool MenuMode::Message(const user::Message& m) {
  if (!Active()) {
    bool swallow = m.id == releaseToSwallow_;
    // The wait ends with the awaited release or with any other button message, so a release that
    // never arrives does not cost a later click its own.
    if (swallow || (IsMouse(m.id) && m.id != msg::kMouseMove)) releaseToSwallow_ = 0;
    return swallow;
  }
  if (!StillThere()) {
    bar_ = nullptr;
    popups_.clear();
    return false;
  }
  switch (m.id) {
    case msg::kKeyDown:
    case msg::kSysKeyDown:
      // A key the menu does not use is translated here, as the loop will not do it once this
      // returns true. The resulting character comes back as kChar or kSysChar and is tried as a
      // mnemonic.
      if (!Key(static_cast<int>(m.w))) TranslateMessage(m);  // letters: the mnemonics
      return true;
    case msg::kChar:
    case msg::kSysChar:
      Mnemonic(text::AnsiUpper(static_cast<char>(m.w)));
      return true;
    case msg::kKeyUp:
    case msg::kSysKeyUp:
      return true;
    default:
      // Paint and other messages go on to be dispatched; the popups themselves are painted that
      // way.
      if (!IsMouse(m.id)) return false;
      // The position is relative to whichever window got the message, while the popups are
      // compared in screen coordinates.
      Mouse(m.id, ClientToScreen(m.window, UnpackPoint(m.l)));
      return true;
  }
}

void MenuMode::PaintPopupWindow(WindowHandle w) {
  // The session is opened and ended even when no entry matches, so that the paint request is
  // settled.
  PaintSession session = BeginPaint(w);
  for (const OpenPopup& open : popups_)
    if (open.window == w) PaintPopup(session.dc, open.Items(), open.layout, open.highlighted);
  EndPaint(w, session);
}

bool IsAltKey(const user::Message& m) {
  return (m.id == msg::kKeyDown || m.id == msg::kSysKeyDown || m.id == msg::kKeyUp ||
          m.id == msg::kSysKeyUp) &&
         m.w == static_cast<WParam>(key::kAlt);
}

// True when the message completed Alt pressed and released alone.
bool AltAlone(const user::Message& m) {
  bool down = m.id == msg::kKeyDown || m.id == msg::kSysKeyDown;
  if (IsAltKey(m)) {
    // Repeats of a held Alt do not arm it: after Alt+F, with Alt still down, its release must not
    // enter the bar.
    if (down && !(m.l & kKeyWasDown)) altArmed = true;
    if (!down && altArmed) {
      altArmed = false;
      return true;
    }
  } else if (down || m.id == msg::kChar || m.id == msg::kSysChar || m.id == msg::kLButtonDown) {
    altArmed = false;
  }
  return false;
}

// Goes by the top-level window, so Alt also works while a child window has the focus. A bar of
// another class gives nullptr.
MenuBarControl* BarOf(WindowHandle w) { return dynamic_cast<MenuBarControl*>(GetMenuBar(GetTopLevel(w))); }

}  // namespace

std::vector<OpenPopupView> OpenPopups() { return TheMenuMode().View(); }
int HighlightedBarItem() { return TheMenuMode().BarItem(); }

void MenuBarControl::Paint(gdi::DeviceContext& dc, const gdi::Rect& bar) {
  PaintBar(dc, bar, menu_.items, highlighted_);
}

void MenuBarControl::Press(gdi::Point inBar) {
  // Beside the items the index is -1, which PressOnBar takes as a request to close.
  TheMenuMode().PressOnBar(*this, BarItemAt(Slots(), inBar.x));
}

bool MenuBarControl::MenuKey(MessageId id, WParam wp) {
  MenuMode& mode = TheMenuMode();
  if (id == msg::kSysKeyDown && wp == static_cast<WParam>(key::kF10)) {
    if (mode.Active()) mode.Leave();
    else if (!menu_.items.empty()) mode.Enter(*this, 0);
    return true;
  }
  if (id == msg::kSysChar) return mode.BarMnemonic(*this, text::AnsiUpper(static_cast<char>(wp)));
  return false;
}

void MenuBarControl::SetHighlighted(int item) {
  if (highlighted_ == item) return;
  highlighted_ = item;
  DrawFrame(owner_);
}

// The bar sits directly above the client area: with a client top at 60 and a height of 20 it
// reaches from 40 to 60.
gdi::Rect MenuBarControl::ScreenRect() const {
  gdi::Rect client = GetClientRect(owner_);
  gdi::Point topLeft = ClientToScreen(owner_, {0, 0});
  return {topLeft.x, topLeft.y - Height(), topLeft.x + client.Width(), topLeft.y};
}

}  // namespace menus

bool SetMenu(WindowHandle w, const gdi::ResourceName& name) {
  std::optional<Menu> menu = LoadMenu(name);
  if (!menu) return false;
  SetMenu(w, std::move(*menu));
  return true;
}

void SetMenu(WindowHandle w, Menu menu) {
  // Must precede the replacement, since the mode points at the bar and its popups at that bar's
  // items. It ends for whichever window the mode is in.
  if (menus::TheMenuMode().Active()) EndMenuMode();
  SetMenuBar(w, std::make_shared<menus::MenuBarControl>(w, std::move(menu)));
}

// Points into the current bar, so ask again after SetMenu.
Menu* GetMenu(WindowHandle w) {
  auto* bar = dynamic_cast<menus::MenuBarControl*>(GetMenuBar(w));
  return bar ? &bar->Items() : nullptr;
}

void DrawMenuBar(WindowHandle w) { DrawFrame(w); }

bool CheckMenuItem(WindowHandle w, int id, bool checked) {
  Menu* menu = GetMenu(w);
  // No redraw, as the bar shows no check marks; a popup reads the state when it is painted.
  return menu && ForEachCommand(menu->items, id, [&](MenuItem& item) { item.checked = checked; }) > 0;
}

bool GrayMenuItem(WindowHandle w, int id, bool grayed) {
  Menu* menu = GetMenu(w);
  if (!menu || ForEachCommand(menu->items, id, [&](MenuItem& item) { item.grayed = grayed; }) == 0)
    return false;
  // Grayed items in the bar itself change colour at once.
  DrawMenuBar(w);
  return true;
}

bool TranslateMenuMessage(const Message& m) {
  menus::MenuMode& mode = menus::TheMenuMode();
  // Asked first and for every message, because it has to see the keys and clicks that disarm Alt,
  // including those the menu then takes.
  if (menus::AltAlone(m)) {
    if (mode.Active()) {
      mode.Leave();
      return true;
    }
    if (menus::MenuBarControl* bar = menus::BarOf(m.window); bar && !bar->Items().items.empty()) {
      mode.Enter(*bar, 0);
      return true;
    }
  }
  return mode.Message(m);
}

bool InMenuMode() { return menus::TheMenuMode().Active(); }

void EndMenuMode() { menus::TheMenuMode().Leave(); }

}  // namespace tandor::user
