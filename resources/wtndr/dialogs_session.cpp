#include "resources/wtndr/dialogs_session.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

using namespace tandor::user;
using namespace tandor::text::literals;

// One radio button makes the file manager the shell, the other the Program Manager;
// each reads on in the text beside it.
std::vector<DialogTemplate> SessionDialogs() {
  return {{"VELLOSHELLBOX", std::string("Win-Tandor als Windows®-Shell"_ansi), {40, 30, 200, 94},
           kDialogCaption | kDialogSystemMenu, {
      Shade({6, 6, 188, 52}),
      AutoRadio(shell_control::kAsShell, "&Windows-Tandor als", {14, 14, 92, 12}, kGroup | kTabStop),
      Static(-1, "Shell installieren.", {108, 16, 80, 10}),
      AutoRadio(shell_control::kProgramManager, "&Programm-Manager als", {14, 34, 92, 12}),
      Static(-1, "Shell installieren.", {108, 36, 80, 10}),
      Button(kOkButton, "&OK", {10, 66, 52, 22}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {74, 66, 52, 22}, kTabStop),
      Button(kHelpButton, "&Hilfe", {138, 66, 52, 22}, kTabStop),
  }}};
}

}  // namespace wtndr
