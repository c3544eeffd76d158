#include "resources/wtndr/dialogs_user_menu.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

constexpr int kNameLimit = 39;

DialogTemplate WithButtons(DialogTemplate dialog, int y) {
  dialog.controls.push_back(Shade({8, y - 8, 224, 1}));
  dialog.controls.push_back(Button(kOkButton, "&OK", {8, y, 52, 22}, kDefault | kTabStop | kGroup));
  dialog.controls.push_back(Button(kCancelButton, "&Abbruch", {94, y, 52, 22}));
  dialog.controls.push_back(Button(kHelpButton, "&Hilfe", {180, y, 52, 22}));
  return dialog;
}

// The program, its number "Nr. &N" (the number is the mnemonic of the name field after
// it) and the name it gets in the menu.
DialogTemplate InstallBox() {
  return WithButtons({"ANWINSTBOX", "Anwendungen installieren", {30, 40, 240, 106}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Programm:", {10, 8, 80, 10}),
      Static(user_menu_control::kProgram, "", {10, 20, 222, 10}, kNoPrefix),
      Static(-1, "nächste Anwendung:"_ansi, {10, 38, 80, 10}),
      Static(user_menu_control::kNumber, "", {92, 38, 60, 10}),
      Edit(user_menu_control::kName, {10, 52, 222, 12}, kTabStop | kAutoScroll, kNameLimit),
  }}, 76);
}

// The drop-down list holds the names in their order.
DialogTemplate RemoveBox() {
  return WithButtons({"LOESCHMENUEBOX", std::string("löschen aus dem Anwendermenü"_ansi), {30, 40, 240, 86},
                      kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Anwendung:", {10, 10, 80, 10}),
      ComboBox(user_menu_control::kName, {10, 22, 222, 61}, kTabStop | kGroup),
  }}, 56);
}

}  // namespace

// The list is not sorted and reports no double-clicks: OK starts the selected line.
DialogTemplate UserMenuListDialog() {
  return WithButtons({"ANWENDERMENUEBOX", std::string("Anwendermenü"_ansi), {30, 30, 240, 150}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Anwendungen:", {10, 6, 80, 10}),
      ListBox(user_menu_control::kName, {10, 18, 222, 88}, kTabStop),
  }}, 120);
}

std::vector<DialogTemplate> UserMenuDialogs() { return {InstallBox(), RemoveBox(), UserMenuListDialog()}; }

}  // namespace wtndr
