/*
 * Asks for a name, makes a directory of that name and brings the panels up to date. Ok turns down
 * an empty name or one the active panel already lists, and RetryOrClose then either leaves the
 * dialog open or ends it. A name that passes goes to DOS as typed, relative to the current
 * directory. MakeDirectoryCommand ignores the dialog's result and refreshes in any case.
 */
#include "fileops/make_directory.h"

#include <string>
#include <string_view>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

// Entries count from 1. The comparison is exact, so a name differing only in case is not caught
// here and is left for DOS to decide.
bool NameInPanel(const PanelState& panel, const std::string& name) {
  for (int i = 1; i <= panel.count; ++i)
    if (panel.entries[i]->name == name) return true;
  return false;
}

// VERZANLEGENBOX: the name of the new directory, made in the DOS current directory.
class NewDirectoryBox : public framework::Dialog {
 public:
  explicit NewDirectoryBox(framework::Window* owner)
      : Dialog(owner, "VERZANLEGENBOX"),
        name_(this, new_directory_control::kName) {
    Commands(this, {{kHelpButton, &NewDirectoryBox::Help}});
  }

 protected:
  void Ok() override {
    const std::string typed = name_.Text().substr(0, kTypedNameLimit);
    if (typed.empty())
      return RetryOrClose(
          "Sie haben keinen Namen angegeben. Wenn Sie keinen Namen angeben, kann ich kein Verzeichnis anlegen !");
    // This looks at the panel's list as last read; a directory made on disk since then passes and
    // is left to MakeDirectory below.
    if (NameInPanel(ActivePanel(), typed))
      return RetryOrClose(
          "Der Verzeichnisname ist bereits vergeben. Unter diesem Namen kann ich kein Verzeichnis anlegen. "
          "Wählen Sie einen anderen Namen aus."_ansi);
    // A failure here is told without a retry: the dialog ends with 1 just as after success.
    if (dos::MakeDirectory(typed) != dos::kOk)
      framework::BeepedBox(
          this, "\rFehler auf/an Datenträger. Ich konnte das gewünschte Verzeichnis nicht anlegen."_ansi, "Fehler",
          mb::kIconExclamation);
    EndDialog(1);
  }

 private:
  // Retry keeps the dialog for another name.
  void RetryOrClose(std::string_view text) {
    // Retry returns without ending the dialog, so Ok can run again; any other answer closes it
    // with 2.
    if (framework::BeepedBox(this, text, "Fehler", mb::kRetryCancel | mb::kIconExclamation) != user::answer::kRetry)
      EndDialog(2);
  }
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Verzeichnis anlegen"); }

  framework::Edit name_;
};

}  // namespace

void MakeDirectoryCommand(ProgramState& state) {
  NewDirectoryBox(framework::Window::FromHandle(state.mainWindow)).Execute();
  RefreshPanels(true);
  SyncScrollBar();
}

}  // namespace wtndr
