#include "resources/wtndr/dialogs_move.h"

#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;

// VERSCHIEBENBOX: the objects to move and the other panel's directory, which
// cannot be changed here.
DialogTemplate MoveDialog() {
  return {"VERSCHIEBENBOX", "Verschieben", {40, 30, 232, 117}, kDialogCaption | kDialogSystemMenu, {
      Shade({6, 4, 130, 74}),
      Shade({6, 80, 220, 31}),
      Static(-1, "zu verschiebende Objekte:", {10, 7, 122, 9}),
      ListBox(move_control::kObjects, {10, 17, 122, 58}, kTabStop),
      BitmapPicture(kPicture, "#1903", {143, 30, 24, 21}),
      Static(-1, "Zielverzeichnis:", {10, 83, 150, 9}),
      Static(move_control::kTarget, "", {10, 95, 212, 10}),
      Button(kOkButton, "&O", {174, 6, 50, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&A", {174, 30, 50, 22}),
      Button(kHelpButton, "&H", {174, 54, 50, 22}),
  }};
}

}  // namespace wtndr
