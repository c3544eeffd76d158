/*
 * Turns the commands of an automation script into input for the window system. FeedNext passes the
 * script to FeedFromScript together with this object, which supplies the actions. Keys, text and
 * mouse actions become HostInput events for DeliverHostInput, while menu commands are posted to
 * the main window and scrolling acts on the scroll bar directly. An action returns false when the
 * window it needs does not exist.
 */
#include "platform/startup/scripted_input.h"

#include "platform/automation/hooks.h"
#include "platform/automation/png.h"
#include "platform/gdi/geometry.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"
#include "platform/user/messages.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "platform/user/window_tree.h"  // ForgetPress

namespace tandor::startup {

using namespace user;

namespace {

// The flags only describe which modifiers are held; Key sends the modifiers' own presses
// separately.
void DeliverKey(int vk, bool down, bool shift, bool ctrl, bool alt) {
  display::HostInput input;
  input.kind = down ? display::InputKind::KeyDown : display::InputKind::KeyUp;
  input.key = vk;
  input.shift = shift;
  input.ctrl = ctrl;
  input.alt = alt;
  DeliverHostInput(input);
}

void DeliverMouse(display::InputKind kind, gdi::Point p, int button) {
  display::HostInput input;
  input.kind = kind;
  input.x = p.x;
  input.y = p.y;
  input.button = button;
  DeliverHostInput(input);
}

}  // namespace

// Keeps a reference, so the script must outlive this object.
ScriptedInput::ScriptedInput(automation::Script& script) : script_(script) {}

bool ScriptedInput::FeedNext() { return automation::FeedFromScript(script_, *this); }

bool ScriptedInput::Key(const automation::Command& c) {
  if (c.key == key::kAlt) {  // Alt pressed and released alone
    // The press reports Alt as held and the release does not; the general path below would send
    // the same `c.alt` for both.
    DeliverKey(key::kAlt, true, c.shift, c.ctrl, true);
    DeliverKey(key::kAlt, false, c.shift, c.ctrl, false);
    return true;
  }
  // The modifiers go down first and up last, as on a keyboard; each key message carries
  // the modifiers held at its time.
  if (c.shift) DeliverKey(key::kShift, true, true, false, false);
  // Ctrl+Shift+K gives Shift down, Ctrl down, K down, K up, Ctrl up, Shift up; the Ctrl release
  // still reports Shift as held.
  if (c.ctrl) DeliverKey(key::kControl, true, c.shift, true, false);
  if (c.alt) DeliverKey(key::kAlt, true, c.shift, c.ctrl, true);
  DeliverKey(c.key, true, c.shift, c.ctrl, c.alt);
  DeliverKey(c.key, false, c.shift, c.ctrl, c.alt);
  if (c.alt) DeliverKey(key::kAlt, false, c.shift, c.ctrl, false);
  if (c.ctrl) DeliverKey(key::kControl, false, c.shift, false, false);
  if (c.shift) DeliverKey(key::kShift, false, false, false, false);
  return true;
}

// The whole string goes in as one Text event, still in UTF-8, without key presses.
bool ScriptedInput::Type(std::string_view utf8) {
  display::HostInput input;
  input.kind = display::InputKind::Text;
  input.text = utf8;
  DeliverHostInput(input);
  return true;
}

bool ScriptedInput::Click(int x, int y, int button, bool twice, bool screen) {
  WindowHandle main = GetMainWindow();
  // Client coordinates need the main window for their conversion; screen coordinates do without
  // it.
  if (!main && !screen) return false;
  gdi::Point p = screen ? gdi::Point{x, y} : ClientToScreen(main, {x, y});
  // The remembered press is dropped before and after, but not between the two presses of a double
  // click, so only those two can be taken together.
  internal::ForgetPress();
  DeliverMouse(display::InputKind::Motion, p, button);
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    DeliverMouse(display::InputKind::ButtonDown, p, button);
    DeliverMouse(display::InputKind::ButtonUp, p, button);
  }
  internal::ForgetPress();
  return true;
}

bool ScriptedInput::Drag(int x1, int y1, int x2, int y2, bool screen) {
  WindowHandle main = GetMainWindow();
  if (!main && !screen) return false;
  // Both ends are converted before the button goes down, so a window that moves during the drag
  // does not shift the end point.
  gdi::Point from = screen ? gdi::Point{x1, y1} : ClientToScreen(main, {x1, y1});
  gdi::Point to = screen ? gdi::Point{x2, y2} : ClientToScreen(main, {x2, y2});
  internal::ForgetPress();
  DeliverMouse(display::InputKind::Motion, from, 0);
  DeliverMouse(display::InputKind::ButtonDown, from, 0);
  DeliverMouse(display::InputKind::Motion, to, 0);
  DeliverMouse(display::InputKind::ButtonUp, to, 0);
  internal::ForgetPress();
  return true;
}

// A menu command reaches the main window only when a person could choose it there.
bool ScriptedInput::MenuCommand(int id) {
  WindowHandle main = GetMainWindow();
  if (!main) return false;
  // A command the main window cannot take now is dropped, yet the result is still true; test
  // commands skip that check. Posting means the command is handled after this method has returned.
  if (TakesInput(main) || automation::IsTestCommand(id)) PostMessage(main, msg::kCommand, CommandWParam(id), 0);
  return true;
}

bool ScriptedInput::Scroll(automation::CommandKind kind, int position) {
  WindowHandle bar = FindScrollBar(GetMainWindow());
  if (!bar) return false;
  using K = automation::CommandKind;
  // Any kind not named here scrolls a page down.
  ScrollCode code = kind == K::ScrollThumb      ? kScrollThumbPosition
                    : kind == K::ScrollLineUp   ? kScrollLineUp
                    : kind == K::ScrollLineDown ? kScrollLineDown
                    : kind == K::ScrollPageUp   ? kScrollPageUp
                                                : kScrollPageDown;
  ScrollBarAction(bar, code, position);
  return true;
}

bool ScriptedInput::DumpScreen(const std::filesystem::path& file) {
  return automation::WritePng(file, display::Current().Screen());
}

}  // namespace tandor::startup
