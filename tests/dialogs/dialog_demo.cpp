// A small program for the script tests: a styled test dialog with every kind of control,
// a message box of each icon, a plain box, and a modeless window whose texts change.
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"

namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// Makes an owning copy, because a string_view can't be joined to a std::string with +, as Body
// does when it puts the result number into its message.
std::string Ansi(std::string_view s) { return std::string(s); }

// kGroup starts a new group, so radio buttons 103 and 104 belong together and the flag on 105
// closes their group. A new control placed between them must not carry kGroup, or the pair falls
// apart. Rectangles are x, y, width, height in dialog units: the shade line at 8 with width 224
// ends at 232, leaving 8 units on either side of the 240 wide box.
DialogTemplate TestBox() {
  return {"TESTBOX", Ansi("Prüfdialog"_ansi), {20, 16, 240, 176}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Ziel:", {8, 8, 40, 10}),
      Edit(101, {50, 6, 120, 12}, kTabStop | kAutoScroll | kUpperCase, 20),
      GroupBox(-1, "Art", {8, 24, 90, 52}),
      AutoRadio(103, "&Dateien", {14, 36, 80, 12}, kTabStop | kGroup),
      AutoRadio(104, "&Verzeichnisse", {14, 50, 80, 12}),
      AutoCheckBox(105, Ansi("&Bestätigen"_ansi), {14, 62, 80, 12}, kTabStop | kGroup),
      Static(-1, "&Liste:", {108, 24, 60, 10}),
      ListBox(106, {108, 34, 62, 42}, kTabStop | kNotify),
      Static(-1, "L&aufwerk:", {8, 82, 50, 10}),
      ComboBox(107, {60, 80, 40, 50}),
      Shade({8, 100, 224, 2}),
      Button(1, "&O", {178, 6, 56, 20}, kTabStop | kGroup | kDefault),
      Button(2, "&A", {178, 30, 56, 20}),
      Button(998, "&H", {178, 54, 56, 20}),
      Button(4, "&W", {178, 78, 56, 20}),
      Button(300, "&Extra", {8, 108, 60, 18}),
      Static(-1, "Ein längerer Text, der in mehrere Zeilen umbrochen wird, wenn er nicht passt."_ansi.data(),
             {8, 132, 160, 30}),
  }};
}

// Both texts start empty and are filled by Body through ids 33 and 55. kNoPrefix keeps an
// ampersand in a file name from being taken as a mnemonic mark.
DialogTemplate ProgressBox() {
  return {"FORTSCHRITT", "kopiere", {55, 63, 194, 86}, kDialogCaption | kDialogSystemModal, {
      Static(33, "", {8, 42, 177, 10}, kCentered | kNoPrefix),
      Static(55, "", {9, 54, 176, 10}, kCentered | kNoPrefix),
  }};
}

bool TestBoxProc(WindowHandle d, MessageId id, WParam w, LParam) {
  if (id == msg::kInitDialog) {
    for (const char* item : {"  EINS.TXT", "<VERZ> ZWEI", "  DREI.EXE", "  VIER.BAT", "  FUENF.COM"})
      ListAdd(GetDlgItem(d, 106), item);
    for (const char* drive : {"A", "C", "D"}) ListAdd(GetDlgItem(d, 107), drive);
    ListSelect(GetDlgItem(d, 107), 1);
    // Neither radio button is checked by itself when the dialog opens, so the group needs its
    // first choice set here.
    CheckDlgButton(d, 103, 1);
    SetDlgItemText(d, 101, "C:\\ZIEL\\");
    return true;
  }
  // Answering true keeps 998 from further handling and the dialog stays open. Buttons 1 and 2 fall
  // through to false, and the dialog then ends with their id as its result.
  if (id == msg::kCommand && CommandId(w) == 998) {
    MessageBeep(64);
    StyledMessageBox(d, "Es ist an dieser Stelle noch keine Hilfefunktion implementiert.", "Achtung, Achtung", 0x40);
    return true;
  }
  return false;
}

int Body() {
  RegisterWindowClass({"demo", 0, nullptr, tandor::gdi::brushes::kLightGrey});
  WindowHandle main = CreateWindow({"demo", "Demo", kStyleOverlappedWindow | kStyleVisible, {0, 0, 640, 480}});
  // Templates are found by name, so both must be registered before DialogBox and CreateDialog ask
  // for them; an unknown name makes DialogBox answer -1 without showing anything.
  RegisterDialogTemplate(TestBox());
  RegisterDialogTemplate(ProgressBox());
  LResult result = DialogBox("TESTBOX", main, TestBoxProc);
  // The low digit picks the buttons, the next the icon, and 0x100 makes the second button the
  // default. So 0x133 is Yes/No/Cancel (3) with the exclamation icon (0x30) and No as default.
  const unsigned styles[] = {0x10, 0x24, 0x133, 0x45};
  for (unsigned style : styles)
    StyledMessageBox(main, Ansi("\rDas Ergebnis war "_ansi) + std::to_string(result) + ".\rWeiter?", "Meldung", style);
  MessageBox(GetActiveWindow(), "Programm erfodert Standard oder 386-Modus", "So nicht", 0x30);
  WindowHandle progress = CreateDialog("FORTSCHRITT", main);
  SetWindowText(progress, "Ich kopiere...");
  for (const char* file : {"C:\\EINS.TXT", "C:\\ZWEI.TXT"}) {
    SetDlgItemText(progress, 33, file);
    SetDlgItemText(progress, 55, "nach D:\\");
    // CreateDialog returns at once and runs no loop of its own, so the messages waiting after the
    // text changes are handled here before the next file name replaces this one.
    while (PumpOneMessage()) {
    }
  }
  MessageBox({}, "Fertig", "Ende", 0x40);
  // A modeless dialog has no result that closes it here; it stays until its creator destroys it,
  // which also writes its end to the transcript.
  DestroyWindow(progress);
  return static_cast<int>(result);
}

}  // namespace

int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "DIALOGDEMO", Body); }
