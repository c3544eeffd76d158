#include "resources/wtndr/dialogs_search.h"

#include "platform/text/text.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// The pattern 286 takes what the search reads of it; the list 268 shows the hits sorted,
// with their number 273 in the sentence above it.
std::vector<DialogTemplate> SearchDialogs() {
  return {
      {"SUCHENDATEIENBOX", "Suchen von Dateien", {40, 40, 190, 64}, kDialogCaption | kDialogSystemMenu, {
          Static(-1, "Suchmuster:", {10, 12, 50, 10}),
          Edit(286, {62, 10, 118, 12}, kTabStop | kAutoScroll | kUpperCase, 19),
          Button(1, "&OK", {8, 34, 52, 22}, kDefault | kTabStop | kGroup),
          Button(2, "&Abbruch", {69, 34, 52, 22}),
          Button(998, "&Hilfe", {130, 34, 52, 22}),
      }},
      {"GEFUNDENBOX", "", {20, 16, 284, 170}, 0, {
          Static(-1, "Ich habe ", {8, 6, 29, 10}),
          Static(273, "", {37, 6, 20, 10}),
          Static(-1, "Datei(en) mit dem vorgegebenen Suchmuster finden können. "_ansi, {57, 6, 221, 10}),
          Shade({6, 20, 272, 114}),
          ListBox(268, {10, 24, 264, 106}, kTabStop | kNotify | kSorted),
          Button(1, "&OK", {8, 142, 52, 22}, kDefault | kTabStop | kGroup),
          Button(2, "&Abbruch", {69, 142, 52, 22}),
          Button(998, "&Hilfe", {130, 142, 52, 22}),
          Button(996, "&i", {248, 142, 30, 22}),
      }},
  };
}

}  // namespace wtndr
