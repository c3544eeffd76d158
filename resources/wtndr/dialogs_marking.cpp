/*
 * Builds the two dialogs that mark and unmark files by a pattern. Both come from one layout and
 * share the ids of pattern_control, so the template's name is what tells them apart.
 */
#include "resources/wtndr/dialogs_marking.h"

#include <string>
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;

// PLUSBOX and MINUSBOX look alike: the pattern, the kinds, OK, Abbruch, Hilfe.
DialogTemplate PatternBox(std::string name, std::string caption) {
  // The buttons at 8, 69 and 130 are 52 wide and end at 182, leaving 8 units on either side of the
  // 190.
  return {std::move(name), std::move(caption), {40, 40, 190, 104}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Auswahl&muster:", {10, 10, 56, 10}),
      Edit(pattern_control::kPattern, {68, 8, 112, 12}, kTabStop | kAutoScroll | kUpperCase, 254),
      Shade({8, 27, 174, 38}),
      AutoCheckBox(pattern_control::kFiles, "&Dateien", {16, 32, 100, 12}),
      AutoCheckBox(pattern_control::kDirectories, "&Verzeichnisse", {16, 47, 100, 12}),
      Button(kOkButton, "&OK", {8, 74, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {69, 74, 52, 22}),
      Button(kHelpButton, "&Hilfe", {130, 74, 52, 22}),
  }};
}

}  // namespace

std::vector<DialogTemplate> MarkingDialogs() {
  return {PatternBox("PLUSBOX", "markieren von Dateien"), PatternBox("MINUSBOX", "DE-markieren von Dateien")};
}

}  // namespace wtndr
