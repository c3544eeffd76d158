#include "resources/wtndr/dialogs_editors.h"

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The text shows the file that becomes the editor; the dialog offers no choice of it.
std::vector<DialogTemplate> EditorDialogs() {
  return {{"EXTEDITINSTBOX", "externen Editor installieren", {30, 40, 240, 76}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "gewählte Editordatei:"_ansi, {10, 10, 90, 10}),
      Static(editor_control::kEditorFile, "", {10, 22, 222, 10}, kNoPrefix),
      Shade({8, 38, 224, 1}),
      Button(kOkButton, "&OK", {8, 46, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {94, 46, 52, 22}),
      Button(kHelpButton, "&Hilfe", {180, 46, 52, 22}),
  }}};
}

}  // namespace wtndr
