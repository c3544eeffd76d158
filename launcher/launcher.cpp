/*
 * Shows a dialog window whose buttons start the main program, end the launcher or open the user
 * menu. RunLauncher registers the resources and hands control to LauncherApplication, which turns
 * away a second copy or builds the StartDialog that suits the Windows version. A successful start
 * closes the window and so ends the launcher, while a failed one is explained and leaves it open.
 */
#include "launcher/launcher.h"

#include <memory>
#include <string>

#include "core/configuration.h"
#include "launcher/user_menu_dialog.h"
#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/shell/usage.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "resources/wtndrst/dialogs.h"
#include "resources/wtndrst/ids.h"
#include "resources/wtndrst/pictures.h"

namespace wtndrst {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace user = tandor::user;

constexpr int kShowNormal = 1;
constexpr int kFirstSuccess = 32;  // the program-start service's results below it are failures

// A missing or empty setting gets its own text; otherwise the path that was tried is quoted so
// that the user can check it.
std::string StartFailureText(const wtndr::TextSetting& mainProgram) {
  if (mainProgram.missing || mainProgram.value.empty())
    return "Der Pfad des Windows-Tandor ist in der wtndr.INI nicht eingetragen (Abschnitt [eigenart], Eintrag "
           "tndr).\r\rStarten Sie den Windows-Tandor einmal direkt, oder installieren Sie ihn neu.";
  return "Ich kann den Windows-Tandor nicht starten:\r\r" + mainProgram.value +
         std::string("\r\rPrüfen Sie, ob das Programm dort vorhanden ist, oder installieren Sie den "
                     "Windows-Tandor neu."_ansi);
}

// The main window: closing it (its buttons, Escape, the system menu) ends the launcher.
class StartDialog : public framework::Dialog {
 public:
  explicit StartDialog(bool withUserMenu)
      : Dialog(nullptr, withUserMenu ? "STARTDIALOG1" : "STARTDIALOG2"),
        start_(this, kStartButton),
        end_(this, kEndButton) {
    Commands(this, {{kStartButton, &StartDialog::StartMainProgram}, {kEndButton, &StartDialog::End}});
    if (withUserMenu) {
      // Only STARTDIALOG1 has this button, so with STARTDIALOG2 no control is attached and
      // userMenu_ stays null.
      userMenu_ = std::make_unique<framework::Button>(this, kUserMenuButton);
      Commands(this, {{kUserMenuButton, &StartDialog::OpenUserMenu}});
    }
  }

 private:
  // A start that fails is told and the launcher stays: as the shell's stand-in it may be
  // the user's only window.
  void StartMainProgram() {
    // The whole setting is kept, not just its value, because StartFailureText also needs the
    // missing flag.
    const wtndr::TextSetting mainProgram = wtndr::Read(wtndr::keys::mainProgramForLauncher);
    user::SetCursor("stopp");
    if (tandor::shell::StartProgram(MainProgramCommandLine(mainProgram.value), kShowNormal) >= kFirstSuccess) {
      CloseWindow();
      return;
    }
    // The window stays in use after a failure, so the pointer is changed back before the box
    // opens.
    user::SetCursor("pfeil");
    framework::BeepedBox(this, StartFailureText(mainProgram), "WindowsTndr-Starter", user::mb::kIconStop);
  }
  void End() { CloseWindow(); }
  void OpenUserMenu() { UserMenuDialog(this).Execute(); }

  framework::Button start_, end_;
  std::unique_ptr<framework::Button> userMenu_;
};

class LauncherApplication : public framework::Application {
 public:
  LauncherApplication() : Application("wtndrst") {}

 protected:
  // A second copy makes no window; Run then ends it with 1.
  void InitMainWindow() override {
    // This copy counts itself, so 1 means it is alone. The box has no owner because no window
    // exists yet.
    if (tandor::shell::ModuleUsage() > 1) {
      framework::BeepedBox(user::WindowHandle{},
                           "Der WindowsTndr-Starter läuft schon!\rWechseln Sie den Task mit dem Task-Manager, um zum "
                           "WindowsTndr-Starter zu gelangen."_ansi,
                           "WindowsTndr-Starter", user::mb::kIconStop);
      return;
    }
    SetMainWindow(std::make_unique<StartDialog>(OffersUserMenu(tandor::shell::WindowsVersion())));
  }
};

}  // namespace

// The high byte holds the minor version: 3.1 arrives as 0x0A03, giving 10, and 3.0 as 0x0003,
// giving 0.
bool OffersUserMenu(std::uint16_t windowsVersion) { return (windowsVersion >> 8) >= 1; }

std::string MainProgramCommandLine(std::string_view mainProgram) { return std::string(mainProgram) + " ohne"; }

int RunLauncher() {
  // Dialogs are looked up by name, so the resources must be registered before Run creates the
  // window.
  RegisterWtndrstPictures();
  RegisterWtndrstDialogs();
  LauncherApplication application;
  return application.Run();
}

}  // namespace wtndrst
