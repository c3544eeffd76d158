#include "resources/wtndr/dialogs_launch.h"

#include <string>

namespace wtndr {
namespace {

using namespace tandor::user;

std::vector<ControlTemplate> OkCancelHelp(int y) {
  return {
      Button(1, "&OK", {8, y, 52, 22}, kDefault | kTabStop | kGroup),
      Button(2, "&Abbruch", {94, y, 52, 22}),
      Button(998, "&Hilfe", {180, y, 52, 22}),
  };
}

DialogTemplate WithButtons(DialogTemplate dialog, int y) {
  for (ControlTemplate& button : OkCancelHelp(y)) dialog.controls.push_back(std::move(button));
  return dialog;
}

// The directory 232 and the command line 233 for the entry under the bar.
DialogTemplate ParameterBox() {
  return WithButtons({"PARABOX", "Eingeben einer Parameterzeile", {30, 40, 240, 96}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Verzeichnis:", {10, 10, 50, 10}),
      Static(232, "", {62, 10, 170, 10}, kNoPrefix),
      Static(-1, "&Befehlszeile:", {10, 28, 80, 10}),
      Edit(233, {10, 40, 222, 12}, kTabStop | kAutoScroll | kUpperCase, 249),
      Shade({8, 60, 224, 1}),
  }}, 68);
}

// The current directory 303 and the command 103.
DialogTemplate DirectBox(std::string name, std::string caption) {
  return WithButtons({std::move(name), std::move(caption), {30, 40, 240, 104}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "aktuelles Verzeichnis:", {10, 8, 120, 10}),
      Static(303, "", {10, 20, 222, 10}, kNoPrefix),
      Static(-1, "&Befehl:", {10, 38, 60, 10}),
      Edit(103, {10, 50, 222, 12}, kTabStop | kAutoScroll | kUpperCase, 79),
      Shade({8, 70, 224, 1}),
  }}, 76);
}

}  // namespace

std::vector<DialogTemplate> LaunchDialogs() {
  return {ParameterBox(), DirectBox("DOSDIREKTBOX", "DOS-direkt"), DirectBox("WINDIREKTBOX", "WINDOWS-direkt")};
}

}  // namespace wtndr
