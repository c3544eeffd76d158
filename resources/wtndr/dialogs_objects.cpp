/*
 * Builds the dialogs that deal with a single file or directory, and draws the info picture some of
 * them show. Small helpers supply the name edit and the button row, and InfoBox makes two variants
 * from one table of lines. RegisterObjectDialogs registers the info picture and then all five
 * templates; the pictures for rename and new directory are merely named here.
 */
#include "resources/wtndr/dialogs_objects.h"

#include <string>
#include <string_view>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "resources/wtndr/ids.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;
using namespace pixel_art;

// Rename and new directory show the pictures of their buttons in the row (1000 + 906, 907).
constexpr const char* kRenamePicture = "#1906";
constexpr const char* kNewDirectoryPicture = "#1907";
// The templates and the registration share this constant, so the name given to the bitmap and the
// name looked up cannot drift apart.
constexpr const char* kInfoPicture = "#1160";

// A page with an "i" on it.
Image InfoPicture() {
  // The 17 rows are padded with blanks to 18 characters each, which keeps the picture rectangular.
  return Art({
      "kkkkkkkkkkkk      ",
      "kwwwwwwwwwwkk     ",
      "kwwwwwwwwwwkwk    ",
      "kwwwwwwwwwwkwwk   ",
      "kwwwwwwwwwwkkkkk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwwwwwwwwwk  ",
      "kwwwwwnnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwwnnwwwwwwk  ",
      "kwwwwwnnnnwwwwwk  ",
      "kwwwwwwwwwwwwwwk  ",
      "kkkkkkkkkkkkkkkk  ",
  });
}

// Makes an edit that turns input into capitals and is limited to kTypedNameLimit. The placeholder
// is set afterwards, as the Edit call here takes no text.
ControlTemplate NameEdit(int id, DialogRect rect, std::string_view placeholder = "") {
  ControlTemplate edit = Edit(id, rect, kTabStop | kAutoScroll | kUpperCase, kTypedNameLimit);
  edit.text = placeholder;
  return edit;
}

// OK, Cancel and Help in one row at the foot of a 188-unit dialog.
std::vector<ControlTemplate> ButtonRow(int y, std::string_view cancel) {
  // Three buttons of 52 with gaps of 8 end at 128 + 52 = 180, which leaves a margin of 8. The
  // caption of Cancel is a parameter because the two dialogs word it differently.
  return {Button(kOkButton, "&O", {8, y, 52, 20}, kDefault | kTabStop | kGroup),
          Button(kCancelButton, cancel, {68, y, 52, 20}),
          Button(kHelpButton, "&H", {128, y, 52, 20})};
}

// The explanation tells the user to press Enter to keep the name. Enter presses OK, the default
// button, so OK can also arrive with the name unchanged.
DialogTemplate RenameBox() {
  DialogTemplate box{"UMBENENNENBOX", "Umbenennen", {40, 30, 188, 102}, kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(kPicture, kRenamePicture, {6, 6, 30, 15}),
      Static(-1, "Geben Sie den neuen Namen für die Datei/ das Verzeichnis ein. Möchten Sie den Namen nicht ändern, "
                 "dann drücken Sie bitte die Eingabetaste."_ansi,
             {42, 4, 140, 34}),
      Shade({6, 42, 176, 30}),
      Static(rename_control::kLabel, "Datei/Verzeichnis:", {10, 45, 120, 9}),
      NameEdit(rename_control::kName, {10, 56, 120, 12}, "WWWWWWWW.MMM"),
  }};
  // The vector returned by ButtonRow lives until the loop ends, so its elements can be moved out.
  for (ControlTemplate& button : ButtonRow(78, "&a")) box.controls.push_back(std::move(button));
  return box;
}

DialogTemplate NewDirectoryBox() {
  DialogTemplate box{"VERZANLEGENBOX", "Verzeichnis anlegen", {40, 30, 188, 105}, kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(kPicture, kNewDirectoryPicture, {6, 6, 30, 15}),
      Static(-1, "Geben Sie einen geeigneten Namen für das anzulegende Verzeichnis an:"_ansi, {42, 6, 140, 26}),
      Shade({6, 40, 176, 28}),
      NameEdit(new_directory_control::kName, {12, 48, 164, 12}),
  }};
  for (ControlTemplate& button : ButtonRow(80, "&Abbruch")) box.controls.push_back(std::move(button));
  return box;
}

// Cancel is the default: Enter changes nothing.
DialogTemplate AttributesBox() {
  // The four check boxes are 17 units apart, from 30 to 81, and form one group that ends at OK,
  // which carries kGroup again. The file name has kNoPrefix so that an ampersand in it is shown
  // and not taken as a shortcut mark.
  return {"ATTRIBUTEBOX", std::string("Dateiattribute verändern"_ansi), {40, 30, 206, 106}, kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(kPicture, kInfoPicture, {8, 6, 12, 12}),
      Static(-1, "Dateiname:", {28, 8, 46, 9}),
      Static(attributes_control::kName, "Hier der Name 1001", {76, 8, 122, 9}, kNoPrefix),
      Shade({6, 24, 128, 76}),
      AutoCheckBox(attributes_control::kHidden, "&Hidden", {14, 30, 110, 12}, kTabStop | kGroup),
      AutoCheckBox(attributes_control::kReadOnly, "&Read only", {14, 47, 110, 12}),
      AutoCheckBox(attributes_control::kSystem, "&System", {14, 64, 110, 12}),
      AutoCheckBox(attributes_control::kArchive, "&Archiv", {14, 81, 110, 12}),
      Button(kOkButton, "&O", {146, 26, 52, 20}, kTabStop | kGroup),
      Button(kCancelButton, "&b", {146, 52, 52, 20}, kDefault | kTabStop),
      Button(kHelpButton, "&H", {146, 78, 52, 20}),
  }};
}

// DATEIINFOBOX, and without its attribute line INFODATEIBOX.
DialogTemplate InfoBox(const char* name, bool withAttributes) {
  // The number of lines sets the height of the frame: 8 + 13 * 4 = 60 with the attributes, 8 + 13
  // * 3 = 47 without.
  const int lines = withAttributes ? 4 : 3;
  DialogTemplate box{name, "Informationen zur Datei", {40, 30, 168, withAttributes ? 116 : 112},
                     kDialogCaption | kDialogSystemMenu, {
      BitmapPicture(kPicture, kInfoPicture, {76, 4, 12, 12}),
      Shade({6, 22, 156, 8 + 13 * lines}),
  }};
  // One row of the box: the ids of its label and its value, and the label's text. A label of -1
  // has no id of its own.
  struct Line {
    int label, value;
    std::string_view text;
  };
  // The order here is the order on the screen, from top to bottom.
  const Line all[] = {
      {file_info_control::kNameLabel, file_info_control::kName, "Datei:"},
      {-1, file_info_control::kAttributes, "Attribute:"},
      {-1, file_info_control::kStamp, "zuletzt bearb.:"},
      {-1, file_info_control::kSize, "Dateigröße:"_ansi}};
  int y = 27;
  for (const Line& line : all) {
    // Skipping comes before y advances, so the later lines close the gap: the time stamp stands at
    // 40 instead of 53.
    if (line.value == file_info_control::kAttributes && !withAttributes) continue;
    box.controls.push_back(Static(line.label, line.text, {10, y, 58, 9}));
    box.controls.push_back(Static(line.value, "", {70, y, 88, 9}, kNoPrefix));
    y += 13;
  }
  // Measured from the bottom edge, so OK follows the height of the variant: y 88 in the box of
  // 116, 84 in the box of 112.
  box.controls.push_back(Button(kOkButton, "&O", {58, box.rect.height - 28, 52, 20}, kDefault | kTabStop | kGroup));
  return box;
}

}  // namespace

std::vector<DialogTemplate> ObjectDialogs() {
  return {RenameBox(), NewDirectoryBox(), AttributesBox(), InfoBox("DATEIINFOBOX", true),
          InfoBox("INFODATEIBOX", false)};
}

// Anyone who takes ObjectDialogs alone gets templates whose info picture has not been registered
// by that call.
void RegisterObjectDialogs() {
  tandor::gdi::RegisterBitmap(kInfoPicture, InfoPicture());
  RegisterDialogTemplates(ObjectDialogs());
}

}  // namespace wtndr
