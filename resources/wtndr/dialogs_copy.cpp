#include "resources/wtndr/dialogs_copy.h"

#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;

// KOPIERENBOX: the objects to copy and the target, which may be typed.
DialogTemplate CopyDialog() {
  return {"KOPIERENBOX", "Kopieren", {40, 30, 232, 119}, kDialogCaption | kDialogSystemMenu, {
      Shade({6, 4, 130, 74}),
      Shade({6, 80, 220, 32}),
      Static(-1, "zu kopierende Objekte:", {10, 7, 122, 9}),
      ListBox(copy_control::kObjects, {10, 17, 122, 58}, kTabStop | kNotify),
      BitmapPicture(kPicture, "#1105", {140, 30, 24, 21}),  // the progress window's picture
      Static(-1, "Kopieren nach:", {10, 83, 150, 9}),
      Edit(copy_control::kTarget, {10, 94, 212, 12}, kTabStop | kAutoScroll | kUpperCase),
      Button(kOkButton, "&O", {174, 6, 50, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&A", {174, 30, 50, 22}),
      Button(kHelpButton, "&H", {174, 54, 50, 22}),
  }};
}

}  // namespace wtndr
