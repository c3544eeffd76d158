#include "launch/user_menu.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/configuration.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "core/user_menu_entries.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "resources/wtndr/dialogs_user_menu.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace user = tandor::user;

constexpr int kStopBeep = 16;
constexpr int kNameField = user_menu_control::kName;
constexpr int kProgramText = user_menu_control::kProgram;
constexpr int kNumberText = user_menu_control::kNumber;
constexpr std::string_view kRefusalCaption = "falscher Fehler";

framework::Window* MainWindowObject() { return framework::Window::FromHandle(Program().mainWindow); }

void ShowRefusal(const framework::Window* dialog, std::string_view text) {
  framework::BeepedBox(dialog, text, kRefusalCaption, user::mb::kIconStop);
}

void Help(std::string_view keyword) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, keyword); }

// The names into the list, the first selected; without any, the warning `noEntries`.
bool ListNames(framework::ListBox& list, std::string_view noEntries) {
  const std::vector<std::string> names = ReadUserMenuNames();
  if (names.empty()) {
    ShowWarning(noEntries, 0);
    return false;
  }
  for (const std::string& name : names) list.Add(name);
  list.Select(0);
  return true;
}

class InstallDialog : public framework::Dialog {
 public:
  explicit InstallDialog(const PanelEntry& candidate)
      : Dialog(MainWindowObject(), "ANWINSTBOX"),
        name_(this, kNameField),
        program_(this, kProgramText),
        number_(this, kNumberText),
        candidate_(candidate),
        commandLine_(ActivePanel().path + candidate.name) {
    Commands(this, {{kHelpButton, &InstallDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    if (IsDirectory(candidate_)) {
      Refuse("Der gewählte Eintrag ist keine Datei, die Sie einbinden können. Wählen Sie eine Datei mit der "
             "Endung .EXE .COM .BAT oder .PIF !"_ansi);
      return;
    }
    const int count = UserMenuCount();
    if (IsFull(count)) {
      Refuse("Sie können keine weitere Anwendung installieren, da bereits 10 Anwendungen installiert sind."_ansi);
      return;
    }
    number_.SetText("Nr. &" + std::to_string(NextEntryNumber(count)));
    program_.SetText(commandLine_);
    name_.SetText(candidate_.name);
  }
  void Ok() override {
    AppendUserMenuEntry(commandLine_, name_.Text());
    EndDialog(user::answer::kOk);
  }

 private:
  void Refuse(std::string_view text) {
    ShowRefusal(this, text);
    EndDialog(user::answer::kCancel);
  }
  void Help() { wtndr::Help("Anwendungen installieren"); }

  framework::Edit name_;
  framework::Static program_, number_;
  PanelEntry candidate_;
  std::string commandLine_;
};

class RemoveDialog : public framework::Dialog {
 public:
  RemoveDialog() : Dialog(MainWindowObject(), "LOESCHMENUEBOX"), names_(this, kNameField) {
    Commands(this, {{kHelpButton, &RemoveDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    if (!ListNames(names_, "Sie haben noch keine Anwendung installiert.\r\rInstallieren Sie zunächst eine "
                           "Anwendung bevor Sie eine Löschen."_ansi))
      EndDialog(user::answer::kCancel);
  }
  // No keeps the dialog open for another choice.
  void Ok() override {
    const int k = names_.Selection();
    if (k < 0 || !Confirmed(ReadUserMenuName(k).value)) return;
    RemoveUserMenuEntry(k);
    EndDialog(user::answer::kOk);
  }

 private:
  bool Confirmed(std::string_view name) {
    user::MessageBeep(kStopBeep);
    const std::string question = std::string("Sie sind sicher, daß Sie\r\""_ansi) + std::string(name) +
                                 std::string("\"\raus dem Anwendermenü löschen möchten?"_ansi);
    return framework::MessageBox(this, question, "Achtung",
                                 user::mb::kYesNo | user::mb::kIconStop | user::mb::kSecondDefault) ==
           user::answer::kYes;
  }
  void Help() { wtndr::Help("Anwendungen destallieren"); }

  framework::ComboBox names_;
};

class MenuDialog : public framework::Dialog {
 public:
  MenuDialog() : Dialog(MainWindowObject(), "ANWENDERMENUEBOX"), names_(this, kNameField) {
    Commands(this, {{kHelpButton, &MenuDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    if (!ListNames(names_, "Sie haben noch keine Anwendung installiert.\r\rInstallieren Sie zunächst über das "
                           "Pull-Down Menü\r\rOPTIONEN | ANWENDUNGEN BEARBEITEN | INSTALLIEREN \r\rdie Anwendung "
                           "Ihrer Wahl."_ansi))
      EndDialog(user::answer::kCancel);
  }
  void Ok() override {
    if (!StartUserMenuEntry(names_.Selection())) ShowWarning("Fehler bei der Ausführung der Anwendung."_ansi, 0);
    EndDialog(user::answer::kOk);
  }

 private:
  void Help() { wtndr::Help("Anwendermenü"_ansi); }

  framework::ListBox names_;
};

}  // namespace

void AddToUserMenu(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  InstallDialog(EntryUnderCursor(state.ActivePanel())).Execute();
  SyncScrollBar();
}

void RemoveFromUserMenu(ProgramState&) {
  RemoveDialog().Execute();
}

void OpenUserMenu(ProgramState&) {
  MenuDialog().Execute();
  user::SetCursor("zeiger");
}

}  // namespace wtndr
