#include "platform/user/program.h"

#include "platform/automation/hooks.h"
#include "platform/automation/png.h"
#include "platform/automation/records.h"
#include "platform/automation/run.h"
#include "platform/gdi/resources.h"
#include "platform/machine/machine.h"
#include "platform/profile/profile.h"
#include "platform/shell/session.h"
#include "platform/text/text.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window_tree.h"

namespace tandor::user {
namespace {

std::string tail;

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

// A script's commands as a person's keys and mouse.
class ScriptedInput final : public InputSource, public automation::InputActions {
 public:
  explicit ScriptedInput(automation::Script& script) : script_(script) {}

  bool FeedNext() override { return automation::FeedFromScript(script_, *this); }

  bool Key(const automation::Command& c) override {
    if (c.key == key::kAlt) {  // Alt pressed and released alone
      DeliverKey(key::kAlt, true, c.shift, c.ctrl, true);
      DeliverKey(key::kAlt, false, c.shift, c.ctrl, false);
      return true;
    }
    // The modifiers go down first and up last, as on a keyboard; each key message carries
    // the modifiers held at its time.
    if (c.shift) DeliverKey(key::kShift, true, true, false, false);
    if (c.ctrl) DeliverKey(key::kControl, true, c.shift, true, false);
    if (c.alt) DeliverKey(key::kAlt, true, c.shift, c.ctrl, true);
    DeliverKey(c.key, true, c.shift, c.ctrl, c.alt);
    DeliverKey(c.key, false, c.shift, c.ctrl, c.alt);
    if (c.alt) DeliverKey(key::kAlt, false, c.shift, c.ctrl, false);
    if (c.ctrl) DeliverKey(key::kControl, false, c.shift, false, false);
    if (c.shift) DeliverKey(key::kShift, false, false, false, false);
    return true;
  }

  bool Type(std::string_view utf8) override {
    display::HostInput input;
    input.kind = display::InputKind::Text;
    input.text = utf8;
    DeliverHostInput(input);
    return true;
  }

  bool Click(int x, int y, int button, bool twice, bool screen) override {
    WindowHandle main = GetMainWindow();
    if (!main && !screen) return false;
    gdi::Point p = screen ? gdi::Point{x, y} : ClientToScreen(main, {x, y});
    internal::ForgetPress();
    DeliverMouse(display::InputKind::Motion, p, button);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
      DeliverMouse(display::InputKind::ButtonDown, p, button);
      DeliverMouse(display::InputKind::ButtonUp, p, button);
    }
    internal::ForgetPress();
    return true;
  }

  bool Drag(int x1, int y1, int x2, int y2, bool screen) override {
    WindowHandle main = GetMainWindow();
    if (!main && !screen) return false;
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
  bool MenuCommand(int id) override {
    WindowHandle main = GetMainWindow();
    if (!main) return false;
    if (TakesInput(main) || automation::IsTestCommand(id)) PostMessage(main, msg::kCommand, CommandWParam(id), 0);
    return true;
  }

  bool Scroll(automation::CommandKind kind, int position) override {
    WindowHandle bar = FindScrollBar(GetMainWindow());
    if (!bar) return false;
    using K = automation::CommandKind;
    ScrollCode code = kind == K::ScrollThumb      ? kScrollThumbPosition
                      : kind == K::ScrollLineUp   ? kScrollLineUp
                      : kind == K::ScrollLineDown ? kScrollLineDown
                      : kind == K::ScrollPageUp   ? kScrollPageUp
                                                  : kScrollPageDown;
    ScrollBarAction(bar, code, position);
    return true;
  }

  bool DumpScreen(const std::filesystem::path& file) override {
    return automation::WritePng(file, display::Current().Screen());
  }

 private:
  automation::Script& script_;
};

// The session ended: the program's own code unwinds to RunProgram, which ends it with 0.
struct SessionEnded {};

// Every program is one of the session's: its main window's close query decides whether the
// session may end, and its end ends the program.
void JoinTheSession() {
  shell::JoinSession({[] {
                        WindowHandle main = GetMainWindow();
                        return !main || SendMessage(main, msg::kQueryEndSession) != 0;
                      },
                      [](unsigned) {
                        if (WindowHandle main = GetMainWindow()) {
                          SendMessage(main, msg::kEndSession, 1);
                          DestroyWindow(main);  // and its owned windows, before their objects go
                        }
                        throw SessionEnded{};
                      },
                      [] {
                        WindowHandle main = GetMainWindow();
                        if (!main) return;
                        if (IsIconic(main)) ShowWindow(main, kShowRestore);
                        BringWindowToTop(main);
                        SetActiveWindow(main);
                      }});
  PollWhileWaiting([] { shell::PollSession(0); });
}

int RunBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (const SessionEnded&) {
    return 0;
  }
}

std::string JoinArguments(int argc, char** argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return text::Utf8ToAnsi(joined);
}

}  // namespace

const std::string& CommandLineTail() { return tail; }

int RunProgram(int argc, char** argv, std::string_view module, const std::function<int()>& body) {
  tail = JoinArguments(argc, argv);
  const machine::Machine& m = machine::Current();
  gdi::SetSystemFontHeight(m.baseUnitY >= 20 ? 20 : 16);
  gdi::RegisterDrawnCursors();
  display::Open(display::ChosenName(), m.screenWidth, m.screenHeight);
  internal::TheState().desktopDirty = {0, 0, m.screenWidth, m.screenHeight};
  internal::PaintDesktop();
  automation::BeginRun(module, tail);
  profile::SetWriteObserver(automation::RecordProfile);
  std::unique_ptr<ScriptedInput> scripted;
  if (automation::Script* script = automation::RunScript()) {
    scripted = std::make_unique<ScriptedInput>(*script);
    SetInputSource(scripted.get());
  }
  JoinTheSession();
  int code = RunBody(body);
  automation::RecordExit(code);
  SetInputSource(nullptr);
  display::Close();
  return code;
}

}  // namespace tandor::user
