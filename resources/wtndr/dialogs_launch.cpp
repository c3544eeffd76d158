/*
 * Builds three dialogs that take a typed line: one for parameters and two for direct commands.
 * Each describes its own fields and passes through WithButtons, which adds the common row of OK,
 * Cancel and Help.
 */
#include "resources/wtndr/dialogs_launch.h"

#include <string>
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;

// The row is laid out for a dialog 240 units wide: the last button ends at 180 + 52 = 232, which
// leaves the same margin of 8 as on the left.
std::vector<ControlTemplate> OkCancelHelp(int y) {
  return {
      Button(kOkButton, "&OK", {8, y, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {94, y, 52, 22}),
      Button(kHelpButton, "&Hilfe", {180, y, 52, 22}),
  };
}

// Appends the buttons behind the dialog's own controls, so they also come last in the tab order.
DialogTemplate WithButtons(DialogTemplate dialog, int y) {
  for (ControlTemplate& button : OkCancelHelp(y)) dialog.controls.push_back(std::move(button));
  return dialog;
}

// The directory and the command line for the entry under the bar.
DialogTemplate ParameterBox() {
  return WithButtons({"PARABOX", "Eingeben einer Parameterzeile", {30, 40, 240, 96}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Verzeichnis:", {10, 10, 50, 10}),
      Static(parameter_control::kDirectory, "", {62, 10, 170, 10}, kNoPrefix),
      Static(-1, "&Befehlszeile:", {10, 28, 80, 10}),
      Edit(parameter_control::kLine, {10, 40, 222, 12}, kTabStop | kAutoScroll | kUpperCase, 249),
      Shade({8, 60, 224, 1}),
  }}, 68);
}

// Both direct dialogs share one layout and the ids of direct_control; they differ in name and
// caption.
DialogTemplate DirectBox(std::string name, std::string caption) {
  return WithButtons({std::move(name), std::move(caption), {30, 40, 240, 104}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "aktuelles Verzeichnis:", {10, 8, 120, 10}),
      Static(direct_control::kDirectory, "", {10, 20, 222, 10}, kNoPrefix),
      Static(-1, "&Befehl:", {10, 38, 60, 10}),
      Edit(direct_control::kCommand, {10, 50, 222, 12}, kTabStop | kAutoScroll | kUpperCase, 79),
      Shade({8, 70, 224, 1}),
  }}, 76);
}

}  // namespace

std::vector<DialogTemplate> LaunchDialogs() {
  return {ParameterBox(), DirectBox("DOSDIREKTBOX", "DOS-direkt"), DirectBox("WINDIREKTBOX", "WINDOWS-direkt")};
}

}  // namespace wtndr
