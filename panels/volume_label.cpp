/*
 * Runs the label and format dialogs for one drive, which travels as a capital letter from the
 * command into the dialog. The label dialog shows the present label, has the typed one checked by
 * LabelRefusal, takes the utility's path from the configuration and starts it. The utility gets no
 * drive on its command line, so the drive must be made current before the start.
 */
#include "panels/volume_label.h"

#include "core/configuration.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/disk_info.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/shell/program_start.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "resources/wtndr/dialogs_label.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr int kShowNormal = 1;

// A panel without a path falls back on the DOS current drive, where 2 gives 'C'. The capital
// matters to SelectDrive: 'C' - 'A' is 2, while 'c' would give 34.
char ActiveDrive() {
  const std::string& path = ActivePanel().path;
  return path.empty() ? static_cast<char>('A' + dos::CurrentDrive()) : tandor::text::AnsiUpper(path.front());
}

// The utility writes the label of the drive that is current when it starts.
void SelectDrive(char drive) { static_cast<void>(dos::SetCurrentDrive(drive - 'A')); }

class LabelDialog : public framework::Dialog {
 public:
  explicit LabelDialog(char drive)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "LABELBOX"),
        drive_(drive),
        name_(this, label_control::kName) {
    Commands(this, {{kHelpButton, &LabelDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    SelectDrive(drive_);
    name_.SetText(ReadVolumeLabel(drive_));
  }

  void Ok() override {
    const std::string typed = name_.Text().substr(0, kLabelReadLimit);
    if (const std::string refusal = LabelRefusal(typed); !refusal.empty()) {
      const int answer = framework::BeepedBox(this, refusal, "Fehler", mb::kRetryCancel | mb::kIconExclamation);
      // Retry keeps the dialog open with the typed text still in place; any other answer closes it
      // with result 2.
      if (answer != user::answer::kRetry) EndDialog(2);
      return;
    }
    const TextSetting module = Read(keys::moduleForLabel);
    if (module.missing) {
      ShowWarning("Fehler beim Umlabeln!!\r\rIch kann die Moduldatei nicht finden!", 0);
      return EndDialog(1);
    }
    // Selected again right before the start, as the drive chosen in SetupWindow may no longer be
    // current by now.
    SelectDrive(drive_);
    // Results below 32 mean that the program did not start. A higher one tells only that it
    // started, not that the label has been written.
    if (tandor::shell::StartProgram(LabelUtilityCommandLine(module.value, typed), kShowNormal) < 32)
      ShowWarning("Fehler beim Umlabeln!!\r\rDer alte Plattenlabel hat weiter Gültigkeit!"_ansi, 0);
    EndDialog(1);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Label"); }

  char drive_;
  framework::Edit name_;
};

class FormatDialog : public framework::Dialog {
 public:
  explicit FormatDialog(char drive)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "FORMATIERBOX"),
        drive_(drive),
        highDensity_(this, format_control::kHighDensity) {
    Commands(this, {{kHelpButton, &FormatDialog::Help}});
  }

 protected:
  void SetupWindow() override { highDensity_.SetCheck(1); }

  void Ok() override {
    // The question appears only with confirmCommands set. Its second button, No, is the default,
    // so a hasty Enter ends the dialog with 2.
    if (Program().confirmCommands &&
        framework::BeepedBox(this,
                             "Sie wissen, daß Sie alle vorhandenen Daten auf der Diskette zerstören.\r"
                             "Möchten Sie das Formatieren starten ?"_ansi,
                             "Sicherheitsabfrage",
                             mb::kYesNo | mb::kIconStop | mb::kSecondDefault) != user::answer::kYes)
      return EndDialog(2);
    framework::BeepedBox(this, std::string("Die Diskette in Laufwerk [") + drive_ + "] wird formatiert", "Formatieren",
                         mb::kIconInformation);
    EndDialog(1);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, " "); }

  char drive_;
  framework::RadioButton highDensity_;
};

void ShowFormatDialog(char drive) {
  FormatDialog(drive).Execute();
}

}  // namespace

// The module value stops before the "1": "C:\TOOLS\LAB" and "DATEN" give "C:\TOOLS\LAB1.EXE DATEN
// AS>NUL".
std::string LabelUtilityCommandLine(std::string_view module, std::string_view label) {
  return std::string(module) + "1.EXE " + std::string(label) + " AS>NUL";
}

// 11 characters pass, 12 are refused.
std::string LabelRefusal(std::string_view typed) {
  if (typed.empty()) return "Sie haben keinen Namen eingegeben.";
  if (typed.size() > kLabelLimit)
    return std::string("Sie haben einen Namen eingegeben, der länger als 11 Zeichen ist. Verkürzen Sie den Namen !"_ansi);
  return "";
}

void VolumeLabelCommand(ProgramState&) {
  LabelDialog(ActiveDrive()).Execute();
}

void FormatDriveA(ProgramState&) { ShowFormatDialog('A'); }
void FormatDriveB(ProgramState&) { ShowFormatDialog('B'); }

}  // namespace wtndr
