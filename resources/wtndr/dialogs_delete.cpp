#include "resources/wtndr/dialogs_delete.h"

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The list names what is to go; No is the default, so Enter keeps everything.
std::vector<DialogTemplate> DeleteDialogs() {
  return {{"LOESCHEN", "Sind Sie sicher ?", {40, 30, 212, 109}, kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(-1, "#1908", {8, 6, 24, 21}),
      Static(-1, "Sie wollen die in der Liste aufgeführten Dateien und Verzeichnisse wirklich alle löschen?"_ansi,
             {38, 4, 166, 28}),
      Shade({6, 34, 142, 69}),
      ListBox(delete_control::kList, {10, 38, 134, 62}, kTabStop),
      Button(kYesButton, "&Ja", {156, 36, 48, 20}, kTabStop | kGroup),
      Button(kNoButton, "&Nein", {156, 60, 48, 20}, kDefault | kTabStop),
      Button(kHelpButton, "&Hilfe", {156, 84, 48, 20}, kTabStop),
  }}};
}

}  // namespace wtndr
