// A small program for the script tests of menus and accelerators: its main window has the
// test menu and writes `seen command N` for each command that reaches it; command 4 ends it.
#include <memory>
#include <string>

#include "platform/automation/transcript.h"
#include "platform/framework/application.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "tests/menus/test_menus.h"

namespace {

using namespace tandor;
using namespace tandor::text::literals;

class MenuTestWindow : public framework::Window {
 public:
  MenuTestWindow() : Window(nullptr, std::string("Menütest"_ansi)) {
    Attr().rect = {0, 0, user::metrics::ScreenWidth(), user::metrics::ScreenHeight()};
    AssignMenu("testmenu");
  }

 protected:
  void GetWindowClass(user::WindowClass& cls) override {
    Window::GetWindowClass(cls);
    cls.background = gdi::brushes::kLightGrey;
  }
  void DefaultCommand(const framework::CommandEvent& e) override {
    automation::Record("seen command " + std::to_string(e.id));
    if (e.id == 4) CloseWindow();
  }
};

class MenuTestApplication : public framework::Application {
 public:
  MenuTestApplication() : Application("menutest") {}

 protected:
  void InitInstance() override {
    Application::InitInstance();
    LoadAccelerators("testtasten");
  }
  void InitMainWindow() override { SetMainWindow(std::make_unique<MenuTestWindow>()); }
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "MENUTEST", [] {
    menutest::RegisterTestMenus();
    MenuTestApplication app;
    return app.Run();
  });
}
