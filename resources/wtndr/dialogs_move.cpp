#include "resources/wtndr/dialogs_move.h"

namespace wtndr {

using namespace tandor::user;

// VERSCHIEBENBOX: the objects to move (9001) and the other panel's directory (9002), which
// cannot be changed here.
DialogTemplate MoveDialog() {
  return {"VERSCHIEBENBOX", "Verschieben", {40, 30, 232, 117}, kDialogCaption | kDialogSystemMenu, {
      Shade({6, 4, 130, 74}),
      Shade({6, 80, 220, 31}),
      Static(-1, "zu verschiebende Objekte:", {10, 7, 122, 9}),
      ListBox(9001, {10, 17, 122, 58}, kTabStop),
      BitmapPicture(105, "#1903", {143, 30, 24, 21}),
      Static(-1, "Zielverzeichnis:", {10, 83, 150, 9}),
      Static(9002, "", {10, 95, 212, 10}),
      Button(1, "&O", {174, 6, 50, 22}, kDefault | kTabStop | kGroup),
      Button(2, "&A", {174, 30, 50, 22}),
      Button(998, "&H", {174, 54, 50, 22}),
  }};
}

}  // namespace wtndr
