/*
 * Describes the installer's one window as a dialog template and hands it to the dialog layer. The
 * ids from ids.h tie the controls to the code that runs the window; those numbered -1 are labels
 * and decoration.
 */
#include "resources/setup/dialogs.h"

#include <string>

#include "platform/text/text.h"
#include "resources/setup/ids.h"

namespace wtsetup {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

constexpr int kPathLimit = 254;
// Shared by both directory fields; each adds kGroup itself and so starts a group of its own.
constexpr std::uint32_t kPathEdit = kTabStop | kAutoScroll | kUpperCase;

DialogTemplate StartDialog() {
  // Order matters: a label's mnemonic goes to the control after it, so each directory label stands
  // directly before its field. The first check box opens a group that lasts until Start opens the
  // next.
  return {"STARTDIALOG", "Installationsprogramm Tandor for Windows", {0, 0, 260, 176},
          kDialogCaption | kDialogSystemMenu | kDialogCentered, {
      IconPicture(-1, "SETUPICON", {10, 8, 20, 20}),
      Static(-1, "Das Installationsprogramm, kopiert den Tandor for Windows auf Ihr Computersystem.",
             {40, 8, 210, 20}),
      Shade({6, 34, 248, 40}),
      Static(-1, "&Quellverzeichnis:", {12, 40, 70, 10}),
      Edit(kSourceEdit, {84, 38, 164, 12}, kPathEdit | kGroup, kPathLimit),
      Static(-1, "&Zielverzeichnis:", {12, 56, 70, 10}),
      Edit(kTargetEdit, {84, 54, 164, 12}, kPathEdit | kGroup, kPathLimit),
      Shade({6, 80, 248, 62}),
      AutoCheckBox(kMultimediaBox, "mit &Multimediaunterstützung"_ansi, {12, 84, 236, 12}, kTabStop | kGroup),
      AutoCheckBox(kWinHelpBox, "&WINHELP.EXE updaten", {12, 98, 236, 12}),
      AutoCheckBox(kProgramGroupBox, "inclusive Installation der &Programmgruppe", {12, 112, 236, 12}),
      AutoCheckBox(kShellBox, "&Tandor als Programm-Manager", {12, 126, 236, 12}),
      Button(kStartButton, "&Start", {14, 150, 64, 20}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {98, 150, 64, 20}, kTabStop),
      Button(kHelpButton, "&Hilfe", {182, 150, 64, 20}, kTabStop),
  }};
}

}  // namespace

std::vector<DialogTemplate> SetupDialogs() { return {StartDialog()}; }

void RegisterSetupDialogs() { RegisterDialogTemplates(SetupDialogs()); }

}  // namespace wtsetup
