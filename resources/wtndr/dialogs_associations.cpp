#include "resources/wtndr/dialogs_associations.h"

#include <string>

#include "platform/text/text.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The extension 231, the program 232; browsing (997) is the default button. The two
// buttons without a picture of their own carry their word.
std::vector<DialogTemplate> AssociationDialogs() {
  return {{"VERKNUEPFENBOX", std::string("Verknüpfen von Datei-Extensionen"_ansi), {30, 40, 262, 100},
           kDialogCaption | kDialogSystemMenu, {
      Static(-1, "gewählte Extension:"_ansi, {10, 10, 80, 10}),
      Static(231, "", {92, 10, 40, 10}, kNoPrefix),
      Static(-1, "verknüpft mit dem Programm:"_ansi, {10, 28, 160, 10}),
      Edit(232, {10, 40, 242, 12}, kTabStop | kAutoScroll | kUpperCase, 254),
      Shade({8, 60, 246, 1}),
      Button(997, "&Suchen...", {8, 70, 46, 22}, kDefault | kTabStop | kGroup),
      Button(1, "&O", {58, 70, 46, 22}),
      Button(2, "&A", {108, 70, 46, 22}),
      Button(994, "&Löschen"_ansi, {158, 70, 46, 22}),
      Button(998, "&h", {208, 70, 46, 22}),
  }}};
}

}  // namespace wtndr
