#include "resources/wtndr/dialogs_marking.h"

#include <string>

namespace wtndr {
namespace {

using namespace tandor::user;

// PLUSBOX and MINUSBOX look alike: the pattern 39, the kinds 38 and 37, OK, Abbruch, Hilfe.
DialogTemplate PatternBox(std::string name, std::string caption) {
  return {std::move(name), std::move(caption), {40, 40, 190, 104}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Auswahl&muster:", {10, 10, 56, 10}),
      Edit(39, {68, 8, 112, 12}, kTabStop | kAutoScroll | kUpperCase, 254),
      Shade({8, 27, 174, 38}),
      AutoCheckBox(38, "&Dateien", {16, 32, 100, 12}),
      AutoCheckBox(37, "&Verzeichnisse", {16, 47, 100, 12}),
      Button(1, "&OK", {8, 74, 52, 22}, kDefault | kTabStop | kGroup),
      Button(2, "&Abbruch", {69, 74, 52, 22}),
      Button(998, "&Hilfe", {130, 74, 52, 22}),
  }};
}

}  // namespace

std::vector<DialogTemplate> MarkingDialogs() {
  return {PatternBox("PLUSBOX", "markieren von Dateien"), PatternBox("MINUSBOX", "DE-markieren von Dateien")};
}

}  // namespace wtndr
