// A small test program round one long operation of the file manager: the progress
// window's cancel arrives at a chosen step, as a click would. When the operation's first
// dialog closes, ticks are posted to the main window; the operation lets one message
// through per step, and the tick of step N presses the progress window's cancel.
//   command 1000 + N   the operation with the cancel at step N (0: none)
// An operation may put another happening of its own in the cancel's place (`atStep`).
//   dump panels        the panels as the file manager's scripts see them
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/panel_display.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/startup/program.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/message_loop.h"
#include "tests/support/file_manager_parts.h"

namespace cancel_at_step {

using namespace tandor;

struct Operation {
  std::vector<user::DialogTemplate> dialogs;  // the first one starts the ticks when it goes
  std::function<void()> readPanels;
  std::function<void()> run;
  std::function<void()> atStep;  // instead of the cancel, when set
};

constexpr int kTick = 900;
constexpr int kRunBase = 1000;
inline int cancelAtStep = 0;

inline user::LResult TickStarter(user::WindowHandle w, user::MessageId id, user::WParam wp,
                                 user::LParam lp) {
  if (id == user::msg::kDestroy)
    for (int i = 0; i < cancelAtStep; ++i)
      user::PostMessage(user::GetMainWindow(), user::msg::kCommand, user::CommandWParam(kTick), 0);
  return user::DefWindowProc(w, id, wp, lp);
}

inline void RegisterWithTickStarter(std::vector<user::DialogTemplate> dialogs) {
  user::RegisterWindowClass({"TickStarter", 0, TickStarter, std::nullopt});
  user::ControlTemplate starter;
  starter.kind = user::ControlKind::Custom;
  starter.className = "TickStarter";
  starter.rect = {0, 0, 1, 1};
  dialogs.front().controls.push_back(starter);
  user::RegisterDialogTemplates(dialogs);
}

inline void Tick(const std::function<void()>& atStep) {
  if (--cancelAtStep != 0) return;
  if (atStep)
    atStep();
  else
    user::SendMessage(user::GetActiveWindow(), user::msg::kCommand, user::CommandWParam(2), 0);
}

class TestWindow : public test_support::PanelsWindow {
 public:
  explicit TestWindow(const Operation& operation) : PanelsWindow("Abbruch"), operation_(operation) {}

 protected:
  void ReadPanels() override { operation_.readPanels(); }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id == kTick) {
      Tick(operation_.atStep);
    } else if (e.id >= kRunBase) {
      cancelAtStep = e.id - kRunBase;
      operation_.run();
    }
  }

 private:
  const Operation& operation_;
};

// The program's whole run; `prepare` runs once the resources are there.
inline int Run(int argc, char** argv, Operation operation, std::function<void()> prepare = {}) {
  return startup::RunProgram(argc, argv, "CANCEL", [&] {
    test_support::RegisterFileManagerParts();
    RegisterWithTickStarter(std::move(operation.dialogs));
    if (prepare) prepare();
    framework::WindowApplication app("canceltest", [&operation] { return std::make_unique<TestWindow>(operation); });
    return app.Run();
  });
}

}  // namespace cancel_at_step
