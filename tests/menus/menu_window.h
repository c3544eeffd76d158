// A visible window with the test menu, and the input of a person: keys and clicks
// delivered as the host would, then every message handled as an application's loop does.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_drawing.h"
#include "platform/user/menus/menu_mode.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_tree.h"
#include "tests/menus/test_menus.h"

namespace tandor::user {

// Each key or mouse event is followed by Pump, so a menu opened by one event is there for the
// next. Tests steer with Press and Click and read the outcome from the two static lists and the
// open popups.
class MenuWindow : public ::testing::Test {
 protected:
  // Static because the window procedure below is a lambda without captures and cannot reach the
  // fixture object. The lists therefore outlive a test, and SetUp has to empty them.
  static inline std::vector<int> commands;
  static inline std::vector<MessageId> clientMouse;  // mouse buttons that reached the window

  void SetUp() override {
    display::Open("headless", 640, 480);
    gdi::SetSystemFontHeight(16);
    // The menu must be registered before SetMenu looks it up by name.
    menutest::RegisterTestMenus();
    RegisterWindowClass({"menutest", 0, [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
                           if (id == msg::kCommand) commands.push_back(CommandId(wp));
                           // Relies on the button messages being numbered after the mouse move, up
                           // to the right button's double click. Moves are left out, since Click
                           // sends one each time.
                           if (id > msg::kMouseMove && id <= msg::kRButtonDoubleClick) clientMouse.push_back(id);
                           return DefWindowProc(w, id, wp, lp);
                         }});
    window = CreateWindow({"menutest", "Test", kStyleOverlappedWindow | kStyleVisible, {0, 0, 640, 480}});
    ASSERT_TRUE(SetMenu(window, "TESTMENU"));
    SetFocus(window);
    // Messages from creating and focusing the window are handled before the lists are emptied, so
    // a test sees only its own input.
    Pump();
    commands.clear();
    clientMouse.clear();
  }
  void TearDown() override {
    // Leaves the menu while its owner window still exists.
    EndMenuMode();
    DestroyWindow(window);
    Pump();
  }

  void Pump() {
    Message m;
    while (PeekMessage(m)) {
      // The order decides who gets a key: an open menu first, then the accelerators, and the
      // window only if neither took the message.
      if (TranslateMenuMessage(m)) continue;
      if (accelerators && TranslateAccelerator(window, *accelerators, m)) continue;
      TranslateMessage(m);
      DispatchMessage(m);
    }
  }

  // The flags give the modifier state that goes with the event: a modifier's own down event
  // already has its flag set, its up event has it cleared.
  void DeliverKey(int virtualKey, bool down, bool shift, bool ctrl, bool alt) {
    display::HostInput input;
    input.kind = down ? display::InputKind::KeyDown : display::InputKind::KeyUp;
    input.key = virtualKey;
    input.shift = shift, input.ctrl = ctrl, input.alt = alt;
    DeliverHostInput(input);
    Pump();
  }
  // Modifiers go down first and up last, as on a keyboard.
  void Press(KeyChord chord) {
    // Ctrl+Shift+X gives six events: Shift down, Ctrl down, X down, X up, Ctrl up with Shift still
    // held, Shift up.
    bool shift = chord.modifiers & kModShift, ctrl = chord.modifiers & kModCtrl, alt = chord.modifiers & kModAlt;
    if (shift) DeliverKey(key::kShift, true, true, false, false);
    if (ctrl) DeliverKey(key::kControl, true, shift, true, false);
    if (alt) DeliverKey(key::kAlt, true, shift, ctrl, true);
    DeliverKey(chord.key, true, shift, ctrl, alt);
    DeliverKey(chord.key, false, shift, ctrl, alt);
    if (alt) DeliverKey(key::kAlt, false, shift, ctrl, false);
    if (ctrl) DeliverKey(key::kControl, false, shift, false, false);
    if (shift) DeliverKey(key::kShift, false, false, false, false);
  }
  void Mouse(display::InputKind kind, gdi::Point screen) {
    display::HostInput input;
    input.kind = kind;
    input.x = screen.x, input.y = screen.y;
    DeliverHostInput(input);
    Pump();
  }
  void Click(gdi::Point screen) {
    internal::ForgetPress();
    Mouse(display::InputKind::Motion, screen);
    Mouse(display::InputKind::ButtonDown, screen);
    Mouse(display::InputKind::ButtonUp, screen);
    internal::ForgetPress();
  }

  menus::MenuBarControl& Bar() { return *dynamic_cast<menus::MenuBarControl*>(GetMenuBar(window)); }
  // Slots are relative to the bar's left edge: a slot from 10 to 50 in a bar at x 4 gives x 34.
  gdi::Point BarItemPoint(int item) {
    gdi::Rect bar = Bar().ScreenRect();
    return {bar.left + (Bar().Slots()[item].left + Bar().Slots()[item].right) / 2, bar.top + 5};
  }
  // The middle of item `item` of the open popup `level`.
  gdi::Point PopupItemPoint(std::size_t level, const std::vector<MenuItem>& items, int item) {
    // Throws if no popup is open at that level. The rows are laid out again from the items, so
    // these must be the ones the popup shows.
    gdi::Rect place = GetWindowRect(menus::OpenPopups().at(level).window);
    menus::Row row = menus::LayoutPopup(items).rows[item];
    return {place.left + 30, place.top + (row.top + row.bottom) / 2};
  }
  const std::vector<MenuItem>& Items() { return GetMenu(window)->items; }
  std::size_t OpenCount() { return menus::OpenPopups().size(); }
  // The innermost popup's item, or -1 for none; at least one popup must be open.
  int Highlighted() { return menus::OpenPopups().back().highlighted; }

  WindowHandle window;
  // While null, Pump skips the accelerator step.
  const AcceleratorTable* accelerators = nullptr;
};

}  // namespace tandor::user
