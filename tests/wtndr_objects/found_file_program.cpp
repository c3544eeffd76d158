// The information box on a file the search found, which the search opens by the file's
// full path. The commands show it for these files:
//   command 1001   C:\SRC\RH.TXT
//   command 1002   C:\SRC\GONE.TXT
//   command 1003   C:\SRC\NONE.TXT
#include <memory>

#include "core/program_state.h"
#include "fileops/file_info.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/startup/program.h"
#include "platform/user/dialogs/controls.h"
#include "resources/wtndr/dialogs.h"
#include "resources/wtndr/dialogs_progress.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

class FoundFileWindow : public framework::Window {
 public:
  FoundFileWindow() : Window(nullptr, "Suche") {
    Attr().rect = {0, 0, user::metrics::ScreenWidth(), user::metrics::ScreenHeight()};
  }

 protected:
  void SetupWindow() override { wtndr::Program().mainWindow = Handle(); }
  void DefaultCommand(const framework::CommandEvent& e) override {
    static const char* const kNames[] = {"RH.TXT", "GONE.TXT", "NONE.TXT"};
    const int n = e.id - 1001;
    if (n >= 0 && n < 3) wtndr::FoundFileInfo(std::string("C:\\SRC\\") + kNames[n], kNames[n]);
  }
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "FOUND", [] {
    gdi::RegisterDrawnCursors();
    user::RegisterControlClasses();
    wtndr::RegisterWtndrDialogs();
    wtndr::RegisterProgressDialog(true);
    framework::WindowApplication app("foundfile", [] { return std::make_unique<FoundFileWindow>(); });
    return app.Run();
  });
}
