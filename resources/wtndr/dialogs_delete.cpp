#include "resources/wtndr/dialogs_delete.h"

#include "platform/text/text.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The list 101 names what is to go; No (7) is the default, so Enter keeps everything.
std::vector<DialogTemplate> DeleteDialogs() {
  return {{"LOESCHEN", "Sind Sie sicher ?", {40, 30, 212, 109}, kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(-1, "#1908", {8, 6, 24, 21}),
      Static(-1, "Sie wollen die in der Liste aufgeführten Dateien und Verzeichnisse wirklich alle löschen?"_ansi,
             {38, 4, 166, 28}),
      Shade({6, 34, 142, 69}),
      ListBox(101, {10, 38, 134, 62}, kTabStop),
      Button(6, "&Ja", {156, 36, 48, 20}, kTabStop | kGroup),
      Button(7, "&Nein", {156, 60, 48, 20}, kDefault | kTabStop),
      Button(998, "&Hilfe", {156, 84, 48, 20}, kTabStop),
  }}};
}

}  // namespace wtndr
