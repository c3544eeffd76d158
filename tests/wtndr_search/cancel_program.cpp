// The progress window's cancel arriving in the middle of a search, as a click would: when
// the pattern dialog closes, ticks are posted to the main window; the walk lets one
// message through per step, and the tick of step N presses the progress window's cancel.
// The left panel, active, shows C:\.
//   command 1000 + N   the search command with the cancel at step N
//   dump panels        the panels as the file manager's scripts see them
#include <memory>

#include "fileops/search.h"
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
#include "resources/wtndr/dialogs_search.h"
#include "resources/wtndr/pictures.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

constexpr int kTick = 900;
constexpr int kRunBase = 1000;
int cancelAtStep = 0;

// A control of the pattern dialog that starts the ticks when the dialog goes.
user::LResult TickStarter(user::WindowHandle w, user::MessageId id, user::WParam wp, user::LParam lp) {
  if (id == user::msg::kDestroy)
    for (int i = 0; i < cancelAtStep; ++i)
      user::PostMessage(user::GetMainWindow(), user::msg::kCommand, user::CommandWParam(kTick), 0);
  return user::DefWindowProc(w, id, wp, lp);
}

void RegisterPatternDialogWithTicks() {
  user::RegisterWindowClass({"TickStarter", 0, TickStarter, std::nullopt});
  std::vector<user::DialogTemplate> dialogs = wtndr::SearchDialogs();
  user::ControlTemplate starter;
  starter.kind = user::ControlKind::Custom;
  starter.className = "TickStarter";
  starter.rect = {0, 0, 1, 1};
  dialogs.front().controls.push_back(starter);
  user::RegisterDialogTemplates(dialogs);
}

void Tick() {
  if (--cancelAtStep == 0)
    user::SendMessage(user::GetActiveWindow(), user::msg::kCommand, user::CommandWParam(2), 0);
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
    dos::ChangeDirectory("C:\\");
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
    wtndr::leftActive = true;
  }
  void Paint(gdi::DeviceContext& dc, const gdi::Rect&) override { wtndr::PaintPanels(dc); }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id == kTick) {
      Tick();
    } else if (e.id >= kRunBase) {
      cancelAtStep = e.id - kRunBase;
      wtndr::SearchCommand();
    }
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
    RegisterPatternDialogWithTicks();
    wtndr::AllocateEntryRecords();
    automation::SetPanelsDump(wtndr::DumpPanels);
    CancelTestApplication app;
    return app.Run();
  });
}
