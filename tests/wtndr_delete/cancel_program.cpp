// The progress window's cancel arriving in the middle of a delete, as a click would: when
// the confirmation closes, ticks are posted to the main window; the operation lets one
// message through per step, and the tick of step N presses the progress window's cancel.
// The panels show C:\WORK\ (left, active) and C:\ with every entry of the left one
// marked.
//   command 1000 + N   the delete command with the cancel at step N (0: none)
//   dump panels        the panels as the file manager's scripts see them
// Questions are switched off, so that only the steps let messages through.
#include <memory>
#include <string>

#include "fileops/delete.h"
#include "frame/program_state.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "panels/panel_dump.h"
#include "panels/panel_state.h"
#include "platform/automation/hooks.h"
#include "platform/dos/dos.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/message_loop.h"
#include "platform/user/program.h"
#include "resources/wtndr/dialogs_delete.h"
#include "resources/wtndr/pictures.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

constexpr int kTick = 900;
constexpr int kRunBase = 1000;
int cancelAtStep = 0;

// A control of the confirmation that starts the ticks when the dialog goes.
user::LResult TickStarter(user::WindowHandle w, user::MessageId id, user::WParam wp, user::LParam lp) {
  if (id == user::msg::kDestroy)
    for (int i = 0; i < cancelAtStep; ++i)
      user::PostMessage(user::GetMainWindow(), user::msg::kCommand, user::CommandWParam(kTick), 0);
  return user::DefWindowProc(w, id, wp, lp);
}

void RegisterConfirmationWithTicks() {
  user::RegisterWindowClass({"TickStarter", 0, TickStarter, std::nullopt});
  std::vector<user::DialogTemplate> dialogs = wtndr::DeleteDialogs();
  user::ControlTemplate starter;
  starter.kind = user::ControlKind::Custom;
  starter.className = "TickStarter";
  starter.rect = {0, 0, 1, 1};
  dialogs.front().controls.push_back(starter);
  user::RegisterDialogTemplates(dialogs);
}

void ReadPanels() {
  dos::ChangeDirectory("C:\\");
  wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
  dos::ChangeDirectory("C:\\WORK");
  wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
  wtndr::leftActive = true;
}

void Tick() {
  if (--cancelAtStep == 0)
    user::SendMessage(user::GetActiveWindow(), user::msg::kCommand, user::CommandWParam(2), 0);
}

void RunDelete(int step) {
  cancelAtStep = step;
  wtndr::PanelState& panel = wtndr::ActivePanel();
  for (int i = 2; i <= panel.count; ++i) panel.entries[i]->marked = 1;
  wtndr::DeleteCommand();
}

class CancelTestWindow : public framework::Window {
 public:
  CancelTestWindow() : Window(nullptr, "Abbruch") {
    Attr().rect = {0, 0, user::metrics::ScreenWidth(), user::metrics::ScreenHeight()};
  }

 protected:
  void SetupWindow() override {
    wtndr::mainWindow = Handle();
    wtndr::SetPanelListRectangles();
    ReadPanels();
  }
  void Paint(gdi::DeviceContext& dc, const gdi::Rect&) override { wtndr::PaintPanels(dc); }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id == kTick) Tick();
    else if (e.id >= kRunBase) RunDelete(e.id - kRunBase);
  }
};

class CancelTestApplication : public framework::Application {
 public:
  CancelTestApplication() : Application("canceltest") {}

 protected:
  void InitMainWindow() override { SetMainWindow(std::make_unique<CancelTestWindow>()); }
};

}  // namespace

int main(int argc, char** argv) {
  return user::RunProgram(argc, argv, "CANCEL", [] {
    gdi::RegisterDrawnCursors();
    wtndr::RegisterWtndrPictures();
    user::RegisterControlClasses();
    RegisterConfirmationWithTicks();
    wtndr::AllocateEntryRecords();
    wtndr::confirmCommands = false;
    automation::SetPanelsDump(wtndr::DumpPanels);
    CancelTestApplication app;
    return app.Run();
  });
}
