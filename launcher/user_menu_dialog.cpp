/*
 * Fills a list with the entry names of the user menu and starts the chosen one. SetupWindow reads
 * the names when the dialog opens, and Ok passes the selected index on as the entry number, so the
 * list must keep the order in which the names were read.
 */
#include "launcher/user_menu_dialog.h"

#include <string>

#include "core/user_menu_entries.h"
#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_user_menu.h"
#include "resources/wtndr/ids.h"

namespace wtndrst {
namespace {

using namespace tandor::text::literals;
namespace user = tandor::user;

constexpr int kNameList = wtndr::user_menu_control::kName;
constexpr int kInformationBeep = 64;

}  // namespace

UserMenuDialog::UserMenuDialog(tandor::framework::Window* owner)
    : Dialog(owner, "ANWENDERMENUEBOX"), names_(this, kNameList) {
  Commands(this, {{wtndr::kHelpButton, &UserMenuDialog::Help}});
}

void UserMenuDialog::SetupWindow() {
  for (const std::string& name : wtndr::ReadUserMenuNames()) names_.Add(name);
  // The first entry is preselected, so OK can be used at once.
  names_.Select(0);
}

// An empty list gives no selection (-1), whose entry cannot be started either.
void UserMenuDialog::Ok() {
  const int k = names_.Selection();
  user::SetCursor("stopp");
  if (!wtndr::StartUserMenuEntry(k))
    user::MessageBox(user::GetActiveWindow(), "Fehler bei der Ausführung der Anwendung."_ansi, "Fehler", user::mb::kOk);
  // The dialog closes after a failed start as well; another try means opening it again.
  EndDialog(user::answer::kOk);
}

void UserMenuDialog::Help() {
  tandor::framework::BeepedBox(
      user::GetActiveWindow(),
      "Wählen Sie eine der Anwendungen aus der Liste, drücken Sie bitte dann die Eingabetaste, um die Anwendung "
      "auszuführen.\rMit der Maus verfahren Sie entsprechend."_ansi,
      "Hilfe - Anwendungsmenü - WindowsTndr-Starter"_ansi, user::mb::kOk, kInformationBeep);
}

}  // namespace wtndrst
