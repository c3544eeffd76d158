#include "resources/wtndr/dialogs_copy.h"

namespace wtndr {

using namespace tandor::user;

// KOPIERENBOX: the objects to copy (9001) and the target (9002), which may be typed.
DialogTemplate CopyDialog() {
  return {"KOPIERENBOX", "Kopieren", {40, 30, 232, 119}, kDialogCaption | kDialogSystemMenu, {
      Shade({6, 4, 130, 74}),
      Shade({6, 80, 220, 32}),
      Static(-1, "zu kopierende Objekte:", {10, 7, 122, 9}),
      ListBox(9001, {10, 17, 122, 58}, kTabStop | kNotify),
      BitmapPicture(105, "#1105", {140, 30, 24, 21}),  // the progress window's picture
      Static(-1, "Kopieren nach:", {10, 83, 150, 9}),
      Edit(9002, {10, 94, 212, 12}, kTabStop | kAutoScroll | kUpperCase),
      Button(1, "&O", {174, 6, 50, 22}, kDefault | kTabStop | kGroup),
      Button(2, "&A", {174, 30, 50, 22}),
      Button(998, "&H", {174, 54, 50, 22}),
  }};
}

}  // namespace wtndr
