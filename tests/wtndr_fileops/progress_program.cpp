// A small program for the script tests of the progress window and the DOS error box.
// Its main window runs one service per command:
//   100 open "Ich kopiere...", 101 source line, 102 target line, 103 close,
//   104 sixteen plain steps, 105 a posted command 106 and then one plain step,
//   107 `state` line (step counter, main window enabled, abort flag),
//   1000 + P a step with percentage P (P below 1000), 20000 + N ShowDosError (N) for N
//   from -10000 on.
// The argument "ohne" chooses the variant without sound.
#include <memory>
#include <string>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "platform/automation/hooks.h"
#include "platform/automation/transcript.h"
#include "platform/framework/application.h"
#include "platform/startup/program.h"
#include "platform/user/message_loop.h"
#include "platform/user/program.h"

namespace {

using namespace tandor;

wtndr::ProgressState progress;

void RecordState() {
  automation::Record("state counter=" + std::to_string(progress.stepCounter) +
                     " mainEnabled=" + std::to_string(user::IsWindowEnabled(user::GetMainWindow())) +
                     " abort=" + std::to_string(progress.abortRequested));
}

void Run(int id) {
  switch (id) {
    case 100: wtndr::OpenProgress("Ich kopiere..."); return;
    case 101: wtndr::SetProgressSource("C:\\QUELLE\\BRIEF.TXT"); return;
    case 102: wtndr::SetProgressTarget("D:\\ZIEL\\BRIEF.TXT"); return;
    case 103: wtndr::CloseProgress(); return;
    case 104:
      for (int i = 0; i < 16; ++i) wtndr::ProgressStep(0);
      return;
    case 105:
      user::PostMessage(user::GetMainWindow(), user::msg::kCommand, user::CommandWParam(106), 0);
      wtndr::ProgressStep(0);
      automation::Record("step done");
      return;
    case 106: automation::Record("posted command handled"); return;
    case 107: RecordState(); return;
  }
  if (id >= 10000) {
    bool shown = wtndr::ShowDosError(id - 20000);
    automation::Record(std::string("ShowDosError answered ") + (shown ? "true" : "false"));
  } else if (id >= 1000) {
    wtndr::ProgressStep(id - 1000);
  }
}

class ProgressTestWindow : public framework::Window {
 public:
  ProgressTestWindow() : Window(nullptr, "Fortschritt") {
    Attr().rect = {0, 0, user::metrics::ScreenWidth(), user::metrics::ScreenHeight()};
  }

 protected:
  void DefaultCommand(const framework::CommandEvent& e) override { Run(e.id); }
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "PROGRESS", [] {
    wtndr::SetUpProgress(user::CommandLineTail() == "ohne" ? wtndr::ProgressVariant::WithoutSound
                                                            : wtndr::ProgressVariant::WithSound,
                        progress);
    // Each command is a step of an operation, taken while the progress window or a DOS
    // error box has the main window disabled.
    automation::SetTestCommands([](int) { return true; });
    framework::WindowApplication app("progresstest", [] { return std::make_unique<ProgressTestWindow>(); });
    return app.Run();
  });
}
