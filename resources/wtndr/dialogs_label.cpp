/*
 * Supplies the volume label and diskette format dialogs together with the icon both of them show.
 * The templates refer to the icon by name alone, while its pixels are drawn here and registered
 * under that name. RegisterLabelDialogs does both registrations; LabelDialogs by itself only
 * builds the templates.
 */
#include "resources/wtndr/dialogs_label.h"

#include <string>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "resources/wtndr/ids.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;
using namespace pixel_art;

constexpr const char* kDiskIcon = "disk1";

// A navy diskette with its metal shutter and a white label.
Image DiskIcon() {
  Image icon = Transparent(32, 32);
  // The 24-pixel square laid over this one of 26 leaves a border one pixel wide. The later
  // rectangles cover the earlier ones, so the order of the calls matters.
  FillRect(icon, 3, 3, 26, 26, Ink('k'));
  FillRect(icon, 4, 4, 24, 24, Ink('n'));
  FillRect(icon, 10, 4, 13, 10, Ink('g'));
  FillRect(icon, 18, 6, 3, 6, Ink('n'));
  FillRect(icon, 7, 17, 18, 11, Ink('w'));
  // Draws three lines of writing, at y 20, 23 and 26, inside the label that spans 17 to 27.
  for (int y = 20; y <= 26; y += 3) FillRect(icon, 9, y, 14, 1, Ink('b'));
  return icon;
}

DialogTemplate LabelBox() {
  return {"LABELBOX", std::string("Disketten-/Plattenlabel ändern"_ansi), {40, 30, 220, 120},
          kDialogCaption | kDialogSystemMenu, {
      IconPicture(-1, kDiskIcon, {8, 8, 20, 20}),
      Static(label_control::kExplanation, "Sie können einen bis zu 11 Zeichen langen Namen für jedes Disketten- oder "
                  "Festplattenlaufwerk vergeben, wenn Sie die Eintragung im unteren Editierfeld "
                  "verändern. Im Editierfeld steht der aktuelle Labelname als Vorgabewert angegeben."_ansi,
             {36, 6, 178, 50}),
      Shade({6, 60, 208, 24}),
      Edit(label_control::kName, {12, 66, 196, 12}, kTabStop | kAutoScroll | kUpperCase | kGroup),
      Button(kOkButton, "&OK", {14, 92, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {84, 92, 52, 22}, kTabStop),
      Button(kHelpButton, "&Hilfe", {154, 92, 52, 22}, kTabStop),
  }};
}

// High density is preset by the command; the check box asks for the system files.
DialogTemplate FormatBox() {
  // kGroup on the first radio button opens the group of the two densities, and kGroup on the check
  // box ends it. A choice of density thus clears the other density and nothing else. No button is
  // checked by the template itself.
  return {"FORMATIERBOX", "Disketten formatieren", {40, 30, 220, 100}, kDialogCaption | kDialogSystemMenu, {
      IconPicture(-1, kDiskIcon, {8, 8, 20, 20}),
      Static(-1, "Formatierung:", {36, 6, 90, 10}),
      Shade({36, 18, 90, 38}),
      AutoRadio(format_control::kHighDensity, "h&ohe Dichte", {42, 22, 80, 12}, kGroup | kTabStop),
      AutoRadio(format_control::kLowDensity, "&einfache Dichte", {42, 38, 80, 12}),
      Static(-1, "Systemdateien:", {134, 6, 80, 10}),
      Shade({134, 18, 80, 22}),
      AutoCheckBox(format_control::kSystemFiles, "&übertragen"_ansi, {140, 23, 70, 12}, kGroup | kTabStop),
      Button(kOkButton, "&OK", {14, 70, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {84, 70, 52, 22}, kTabStop),
      Button(kHelpButton, "&Hilfe", {154, 70, 52, 22}, kTabStop),
  }};
}

}  // namespace

std::vector<DialogTemplate> LabelDialogs() { return {LabelBox(), FormatBox()}; }

void RegisterLabelDialogs() {
  // Both templates look for the icon under kDiskIcon, so it is registered with the same constant.
  tandor::gdi::RegisterIcon(kDiskIcon, DiskIcon());
  RegisterDialogTemplates(LabelDialogs());
}

}  // namespace wtndr
