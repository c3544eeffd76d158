#include "resources/wtndrst/dialogs.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/dialogs_user_menu.h"
#include "resources/wtndrst/ids.h"

namespace wtndrst {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

constexpr int kButtonX = 12;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 24;
constexpr int kButtonStep = 32;

DialogRect ButtonRow(int row) { return {kButtonX, 10 + row * kButtonStep, kButtonWidth, kButtonHeight}; }

// The large buttons one below the other; the window is centred on the screen.
DialogTemplate StartDialog(std::string name, bool withUserMenu) {
  const int rows = withUserMenu ? 3 : 2;
  DialogTemplate dialog{std::move(name), "Windows Tandor-Starter", {0, 0, 160, 12 + rows * kButtonStep},
                        kDialogCaption | kDialogSystemMenu | kDialogCentered, {
      Button(kStartButton, "&Windows-Tandor starten", ButtonRow(0), kDefault | kTabStop | kGroup),
      Button(kEndButton, "Windows-Tandor &beenden", ButtonRow(1)),
  }};
  if (withUserMenu) dialog.controls.push_back(Button(kUserMenuButton, "&Anwendermenü aufrufen..."_ansi, ButtonRow(2)));
  return dialog;
}

// The file manager's menu, centred on the screen: its owner here is the small window in
// the middle, beside which it would not fit.
DialogTemplate UserMenuDialog() {
  DialogTemplate dialog = wtndr::UserMenuListDialog();
  dialog.style |= kDialogCentered;
  return dialog;
}

}  // namespace

std::vector<DialogTemplate> WtndrstDialogs() {
  return {StartDialog("STARTDIALOG1", true), StartDialog("STARTDIALOG2", false), UserMenuDialog()};
}

void RegisterWtndrstDialogs() { RegisterDialogTemplates(WtndrstDialogs()); }

}  // namespace wtndrst
