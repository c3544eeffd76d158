/*
 * Sets up the emulated machine around a program's body and takes it down again. RunProgram stores
 * the command line, opens the display and desktop, starts the automation run, connects scripted
 * input if there is a script, and joins the session just before the body runs. The session
 * callbacks look up the main window each time they are called, so they can be registered before
 * the body creates it. A session end travels as a SessionEnded exception up to RunBody, so the
 * closing steps are the same as after a normal return.
 */
#include "platform/startup/program.h"

#include <memory>
#include <string>

#include "platform/automation/records.h"
#include "platform/automation/run.h"
#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/gdi/resources.h"
#include "platform/machine/machine.h"
#include "platform/profile/profile.h"
#include "platform/shell/session.h"
#include "platform/startup/scripted_input.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/messages.h"
#include "platform/user/program.h"
#include "platform/user/window.h"

namespace tandor::startup {

using namespace user;

namespace {

// The session ended: the program's own code unwinds to RunProgram, which ends it with 0.
struct SessionEnded {};

// Every program is one of the session's: its main window's close query decides whether the
// session may end, and its end ends the program.
void JoinTheSession() {
  shell::JoinSession({[] {
                        WindowHandle main = GetMainWindow();
                        // A program without a main window has nobody to ask, so it agrees to the
                        // end.
                        return !main || SendMessage(main, msg::kQueryEndSession) != 0;
                      },
                      [](unsigned) {
                        if (WindowHandle main = GetMainWindow()) {
                          SendMessage(main, msg::kEndSession, 1);
                          DestroyWindow(main);  // and its owned windows, before their objects go
                        }
                        // Thrown with or without a main window, so a program that has none ends
                        // too.
                        throw SessionEnded{};
                      },
                      [] {
                        WindowHandle main = GetMainWindow();
                        if (!main) return;
                        if (IsIconic(main)) ShowWindow(main, kShowRestore);
                        BringWindowToTop(main);
                        SetActiveWindow(main);
                      }});
  PollWhileWaiting([] { shell::PollSession(0); }, shell::SessionDescriptors);
}

int RunBody(const std::function<int()>& body) {
  try {
    return body();
  } catch (const SessionEnded&) {
    return 0;
  }
}

// Skips argv[0] and joins without quoting: the arguments `a b` and `c` give `a b c`.
std::string JoinArguments(int argc, char** argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return text::Utf8ToAnsi(joined);
}

}  // namespace

int RunProgram(int argc, char** argv, std::string_view module, const std::function<int()>& body) {
  SetCommandLineTail(JoinArguments(argc, argv));
  const machine::Machine& m = machine::Current();
  gdi::SetSystemFontHeight(m.baseUnitY >= 20 ? 20 : 16);
  gdi::RegisterDrawnCursors();
  display::Open(display::ChosenName(), m.screenWidth, m.screenHeight);
  ShowDesktop({0, 0, m.screenWidth, m.screenHeight});
  automation::BeginRun(module, CommandLineTail());
  profile::SetWriteObserver(automation::RecordProfile);
  // Declared outside the `if` so that the object outlives the body; SetInputSource gets only a raw
  // pointer.
  std::unique_ptr<ScriptedInput> scripted;
  if (automation::Script* script = automation::RunScript()) {
    scripted = std::make_unique<ScriptedInput>(*script);
    SetInputSource(scripted.get());
  }
  JoinTheSession();
  int code = RunBody(body);
  automation::RecordExit(code);
  // Drops that pointer before `scripted` is destroyed on return.
  SetInputSource(nullptr);
  display::Close();
  return code;
}

}  // namespace tandor::startup
