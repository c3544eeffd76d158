/*
 * Builds the one dialog that ties a file extension to a program. The extension itself is static
 * text, so the program line is the one field the user can type into. The numbered fields start
 * empty and are reached through the ids in association_control.
 */
#include "resources/wtndr/dialogs_associations.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// Browsing is the default button. The two
// buttons without a picture of their own carry their word.
std::vector<DialogTemplate> AssociationDialogs() {
  // Five buttons of 46 units stand 4 apart, at 8, 58, 108, 158 and 208, so the row ends at 254,
  // flush with the line above it.
  return {{"VERKNUEPFENBOX", std::string("Verknüpfen von Datei-Extensionen"_ansi), {30, 40, 262, 100},
           kDialogCaption | kDialogSystemMenu, {
      Static(-1, "gewählte Extension:"_ansi, {10, 10, 80, 10}),
      Static(association_control::kExtension, "", {92, 10, 40, 10}, kNoPrefix),
      Static(-1, "verknüpft mit dem Programm:"_ansi, {10, 28, 160, 10}),
      Edit(association_control::kProgram, {10, 40, 242, 12}, kTabStop | kAutoScroll | kUpperCase, 254),
      Shade({8, 60, 246, 1}),
      Button(association_control::kBrowse, "&Suchen...", {8, 70, 46, 22}, kDefault | kTabStop | kGroup),
      Button(kOkButton, "&O", {58, 70, 46, 22}),
      Button(kCancelButton, "&A", {108, 70, 46, 22}),
      Button(association_control::kRemove, "&Löschen"_ansi, {158, 70, 46, 22}),
      Button(kHelpButton, "&h", {208, 70, 46, 22}),
  }}};
}

}  // namespace wtndr
