#include "panels/drives.h"

#include <string_view>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "panels/navigation.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/message_loop.h"
#include "resources/wtndr/dialogs_drives.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;


Side DialogSide() { return Program().driveDialogForLeft ? Side::Left : Side::Right; }
bool DialogPanelIsActive() { return Program().driveDialogForLeft == Program().leftActive; }

// The select-drive service, checked by reading the current drive back; only the drive
// changes, on it DOS's own current directory applies.
int SelectDrive(std::string_view letter) {
  if (letter.size() != 1) return dos::kInvalidDrive;
  const int drive = tandor::text::AnsiUpper(letter.front()) - 'A';
  if (drive < 0 || drive >= 26) return dos::kInvalidDrive;
  static_cast<void>(dos::SetCurrentDrive(drive));  // checked by reading it back
  return dos::CurrentDrive() == drive ? dos::kOk : dos::kInvalidDrive;
}

class DriveDialog : public framework::Dialog {
 public:
  DriveDialog()
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "LAUFWBOX"),
        drives_(this, drive_control::kDrives) {
    Commands(this, {{kHelpButton, &DriveDialog::Help}});
  }

  // Nothing could be entered: the panel is to stay as it was, not be read again.
  bool KeepPanel() const { return keepPanel_; }

 protected:
  void SetupWindow() override {
    for (char letter : ListedDrives()) drives_.Add(std::string(1, letter));
    const std::string& path = Panel(DialogSide()).path;
    if (!path.empty())
      drives_.Select(user::ListFind(drives_.Handle(), std::string(1, tandor::text::AnsiUpper(path.front()))));
  }

  void Ok() override {
    const int selected = drives_.Selection();
    const std::string chosen = selected >= 0 ? drives_.ItemText(selected) : "";
    EndDialog(1);
    if (SelectDrive(chosen) == dos::kOk) return;
    TellError("Laufwerk nicht vorhanden oder Laufwerk nicht bereit. Möglicherweise keine Disk im Laufwerk."_ansi);
    if (dos::ChangeDirectory("C:\\") == dos::kOk) return;
    TellError("Auch in das Verzeichnis C:\\ kann ich nicht wechseln. Die Anzeige bleibt unverändert."_ansi);
    keepPanel_ = true;
  }

  // The read after the dialog finds the panel's own directory again; the active
  // panel's is the current one already.
  void Cancel() override {
    if (!DialogPanelIsActive()) keepPanel_ = ChangeToPanelDirectory(Panel(DialogSide()).path) != dos::kOk;
    EndDialog(1);
  }

 private:
  void Help() {
    tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, Program().driveDialogForLeft ? "Linker Baum" : "Rechter Baum");
  }

  void TellError(std::string_view text) {
    framework::BeepedBox(this, text, "Fehler", user::mb::kIconStop);
  }

  framework::ComboBox drives_;
  bool keepPanel_ = false;
};

void ChooseDrive(bool forLeft) {
  Program().driveDialogForLeft = forLeft;
  DriveDialog dialog;
  dialog.Execute();
  if (!dialog.KeepPanel()) ReadPanelFromCurrentDirectory(0, DialogSide());
  // Commands work in the current directory: it stays the active panel's, whichever
  // drive the other panel now shows.
  if (!DialogPanelIsActive()) ChangeToPanelDirectory(ActivePanel().path);
  RedrawPanels();
  SyncScrollBar();
  user::SetCursor("zeiger");
}

}  // namespace

std::string ListedDrives() {
  std::string letters;
  for (int drive = 0; drive < 26; ++drive) {
    const int kind = tandor::shell::DriveType(drive);
    if (kind >= 1 && kind <= 4) letters += static_cast<char>('A' + drive);
  }
  return letters;
}

void ChooseLeftDrive(ProgramState&) { ChooseDrive(true); }
void ChooseRightDrive(ProgramState&) { ChooseDrive(false); }

}  // namespace wtndr
