#include "resources/wtndr/dialogs_session.h"

#include <string>

#include "platform/text/text.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// Radio 223 makes the file manager the shell, 224 the Program Manager; each reads on in
// the text beside it.
std::vector<DialogTemplate> SessionDialogs() {
  return {{"VELLOSHELLBOX", std::string("Win-Tandor als Windows®-Shell"_ansi), {40, 30, 200, 94},
           kDialogCaption | kDialogSystemMenu, {
      Shade({6, 6, 188, 52}),
      AutoRadio(223, "&Windows-Tandor als", {14, 14, 92, 12}, kGroup | kTabStop),
      Static(-1, "Shell installieren.", {108, 16, 80, 10}),
      AutoRadio(224, "&Programm-Manager als", {14, 34, 92, 12}),
      Static(-1, "Shell installieren.", {108, 36, 80, 10}),
      Button(1, "&OK", {10, 66, 52, 22}, kDefault | kTabStop | kGroup),
      Button(2, "&Abbruch", {74, 66, 52, 22}, kTabStop),
      Button(998, "&Hilfe", {138, 66, 52, 22}, kTabStop),
  }}};
}

}  // namespace wtndr
