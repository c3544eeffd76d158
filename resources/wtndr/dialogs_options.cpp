/*
 * Builds two yes-or-no questions, on confirmations and on swapped mouse buttons, and the dialog
 * for the sort order. The questions hold nothing but text and buttons, so the answer is the id of
 * the button pressed and they need no control ids of their own. The sort dialog keeps its answer
 * in radio buttons, which are reached through sort_control.
 */
#include "resources/wtndr/dialogs_options.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// In both questions Yes (6), the first button, has the focus and is the default: the user
// chose the command for it, and turning the confirmations off asks once more.
DialogTemplate ConfirmationBox() {
  // The hyphen and blank in "Sicherheits- nachfrage" read as one word only when the line breaks
  // there. Another width than 196 or another font can move that break.
  return {"BESTBOX", std::string("Bestätigen und Sicherheitsnachfragen"_ansi), {40, 30, 220, 112},
          kDialogCaption | kDialogSystemMenu, {
      Shade({6, 6, 208, 70}),
      Static(-1, "Um zu verhindern, daß Sie durch Knopfdruck einen ungewünschten Befehl auslösen, ist im Vello- "
                 "Tandor eine Sicherheitsnachfrage implementiert."_ansi,
             {12, 10, 196, 36}),
      Static(-1, "Möchten Sie diese Sicherheits- nachfrage nun abschalten ?"_ansi, {12, 52, 196, 20}),
      Button(kYesButton, "&J", {14, 84, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kNoButton, "&N", {84, 84, 52, 22}, kTabStop),
      Button(kHelpButton, "&H", {154, 84, 52, 22}, kTabStop),
  }};
}

// The text tells the user that the swap holds for this run of the program only. Anyone who makes
// the setting permanent has to change this sentence too.
DialogTemplate MouseBox() {
  return {"MAUSTAUSCHBOX", "Maustasten vertauschen", {40, 30, 220, 134}, kDialogCaption | kDialogSystemMenu, {
      Shade({6, 6, 208, 92}),
      Static(-1, "Gegebenenfalls möchten Sie die Maustasten in ihrer Bedeutung vertauschen. Überprüfen Sie, ob es "
                 "für Sie angenehmer ist die Tasten zu vertauschen. (Gilt nur für diesen Programmlauf)"_ansi,
             {12, 10, 196, 42}),
      Static(-1, "(Bei Mäusen mit drei Tasten werden nur die äußeren Tasten vertauscht.)"_ansi, {12, 56, 196, 20}),
      Static(-1, "Möchten Sie die Maustasten vertauschen ?"_ansi, {12, 82, 196, 10}),
      Button(kYesButton, "&Ja", {14, 106, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kNoButton, "&Nein", {84, 106, 52, 22}, kTabStop),
      Button(kHelpButton, "&H", {154, 106, 52, 22}, kTabStop),
  }};
}

// Two groups of radio buttons: the key and the direction.
DialogTemplate SortBox() {
  // kGroup stands on the first button of either pair. Without it on kAscending, all four would be
  // one group, and choosing a direction would clear the sort key. OK opens the next group and so
  // ends the second pair. The template checks none of the four, so a selection has to be set when
  // the dialog opens.
  return {"SORTIERBOX", "Sortierung der Datei(en)", {40, 30, 220, 94}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Sortierkriterium:", {8, 6, 120, 10}),
      Shade({6, 18, 100, 38}),
      AutoRadio(sort_control::kByName, "nach &Namen", {12, 22, 90, 12}, kGroup | kTabStop),
      AutoRadio(sort_control::kByExtension, "nach &Extensionen", {12, 38, 90, 12}),
      Shade({114, 18, 100, 38}),
      AutoRadio(sort_control::kAscending, "auf&steigenden Reihenf.", {120, 22, 92, 12}, kGroup | kTabStop),
      AutoRadio(sort_control::kDescending, "a&bsteigende Reihenf.", {120, 38, 92, 12}),
      Button(kOkButton, "&OK", {14, 66, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&A", {84, 66, 52, 22}, kTabStop),
      Button(kHelpButton, "&H", {154, 66, 52, 22}, kTabStop),
  }};
}

}  // namespace

std::vector<DialogTemplate> OptionDialogs() { return {ConfirmationBox(), MouseBox(), SortBox()}; }

}  // namespace wtndr
