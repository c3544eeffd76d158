// tandor-control: the control panel of the machine. It shows the machine's settings and
// the drives; they are changed in machine.ini, not here.
#include <memory>

#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/dialog_template.h"
#include "stand-ins/control/settings.h"

namespace {

using namespace tandor;
using namespace tandor::text::literals;

// Ties the list box in the template to the `list_` member; both must use the same number.
constexpr int kSettingsList = 101;

user::DialogTemplate SettingsBox() {
  using namespace user;
  return {"SYSTEMSTEUERUNG", "Systemsteuerung", {5, 8, 310, 200}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Einstellungen dieses Rechners:", {8, 6, 200, 10}),
      ListBox(kSettingsList, {8, 18, 294, 150}, kTabStop),
      Button(2, std::string("Schließen"_ansi), {246, 174, 56, 18}, kTabStop | kDefault | kPlain),
  }};
}

class SettingsDialog : public framework::Dialog {
 public:
  // The name must be the one SettingsBox gives its template, as the dialog is found by it.
  SettingsDialog() : Dialog(nullptr, "SYSTEMSTEUERUNG"), list_(this, kSettingsList) {}

 protected:
  // The lines are added here and not in the constructor, because the list box has no window until
  // the dialog has been created.
  void SetupWindow() override {
    for (const auto& line : control::SettingsLines(machine::Current())) list_.Add(line);
  }

 private:
  framework::ListBox list_;
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "CONTROL", [] {
    // Registered before the application runs, since SettingsDialog refers to its template by name
    // only.
    user::RegisterDialogTemplate(SettingsBox());
    framework::WindowApplication app("control", [] { return std::make_unique<SettingsDialog>(); });
    return app.Run();
  });
}
