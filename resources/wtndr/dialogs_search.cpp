/*
 * Describes the two windows of the file search as plain data, each with its name, caption,
 * rectangle, styles and controls; the controls other code has to find carry an id of their own,
 * while the fixed texts pass -1.
 */
#include "resources/wtndr/dialogs_search.h"

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The pattern takes what the search reads of it; the list shows the hits sorted, with
// their number in the sentence above it.
std::vector<DialogTemplate> SearchDialogs() {
  // The sentence above the hits is three texts laid end to end: the first starts at 8 and is 29
  // wide, so the count begins at 37; that is 20 wide, so the rest begins at 57. Changing one width
  // means moving what follows.
  return {
      {"SUCHENDATEIENBOX", "Suchen von Dateien", {40, 40, 190, 64}, kDialogCaption | kDialogSystemMenu, {
          Static(-1, "Suchmuster:", {10, 12, 50, 10}),
          Edit(search_control::kPattern, {62, 10, 118, 12}, kTabStop | kAutoScroll | kUpperCase, 19),
          Button(kOkButton, "&OK", {8, 34, 52, 22}, kDefault | kTabStop | kGroup),
          Button(kCancelButton, "&Abbruch", {69, 34, 52, 22}),
          Button(kHelpButton, "&Hilfe", {130, 34, 52, 22}),
      }},
      {"GEFUNDENBOX", "", {20, 16, 284, 170}, 0, {
          Static(-1, "Ich habe ", {8, 6, 29, 10}),
          Static(search_control::kCount, "", {37, 6, 20, 10}),
          Static(-1, "Datei(en) mit dem vorgegebenen Suchmuster finden können. "_ansi, {57, 6, 221, 10}),
          Shade({6, 20, 272, 114}),
          ListBox(search_control::kHits, {10, 24, 264, 106}, kTabStop | kNotify | kSorted),
          Button(kOkButton, "&OK", {8, 142, 52, 22}, kDefault | kTabStop | kGroup),
          Button(kCancelButton, "&Abbruch", {69, 142, 52, 22}),
          Button(kHelpButton, "&Hilfe", {130, 142, 52, 22}),
          Button(search_control::kInformation, "&i", {248, 142, 30, 22}),
      }},
  };
}

}  // namespace wtndr
