/*
 * Lays out the box for changing the current drive and the box that lists a disk's data, and
 * returns both in one list. The value fields of the second start empty and have consecutive ids,
 * so a loop can place them.
 */
#include "resources/wtndr/dialogs_drives.h"

#include <string_view>

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// The drop-down list holds one letter per drive.
DialogTemplate DriveBox() {
  // The height of 70 in the combo box covers its opened list too, which is why it exceeds the
  // frame of 26 around it.
  return {"LAUFWBOX", "aktuelles Laufwerk wechseln..", {40, 30, 190, 82}, kDialogCaption | kDialogSystemMenu, {
      Shade({8, 8, 174, 26}),
      Static(-1, "&Laufwerk:", {16, 16, 46, 10}),
      ComboBox(drive_control::kDrives, {66, 14, 40, 70}, kTabStop | kGroup),
      Button(kOkButton, "&OK", {8, 52, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {69, 52, 52, 22}, kTabStop),
      Button(kHelpButton, "&Hilfe", {130, 52, 52, 22}, kTabStop),
  }};
}

// Labels on the left, the values beside them.
DialogTemplate DiskInfoBox() {
  constexpr int kFirstRow = 12;
  constexpr int kRowStep = 13;
  const std::string_view labels[] = {"Laufwerk:", "Plattenlabel:", "Plattenkapazität:"_ansi,
                                     "davon noch verfügbar:"_ansi, "Auslastung:", "Medientyp:"};
  DialogTemplate box{"PLATTENBOX", "Disk-/ Platteninformationen", {40, 30, 200, 126},
                     kDialogCaption | kDialogSystemMenu, {Shade({8, 6, 184, 84})}};
  // Row 4 sits at y 12 + 4 * 13 = 64 and its value gets the id 231 + 4 = 235, kUsage. The labels
  // must therefore stay in the order of the ids in disk_info_control.
  for (int row = 0; row < 6; ++row) {
    const int y = kFirstRow + row * kRowStep;
    box.controls.push_back(Static(-1, labels[row], {14, y, 82, 10}, kNoPrefix));
    box.controls.push_back(Static(disk_info_control::kLetter + row, "", {98, y, 90, 10}, kNoPrefix));
  }
  box.controls.push_back(Button(kOkButton, "&OK", {74, 98, 52, 22}, kDefault | kTabStop | kGroup));
  return box;
}

}  // namespace

std::vector<DialogTemplate> DriveDialogs() { return {DriveBox(), DiskInfoBox()}; }

}  // namespace wtndr
