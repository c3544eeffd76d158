// A small program for the script tests of the controls as a person works them: two edits
// for the clipboard, then a dialog of lists to find in, drop down and move about.
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"

namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// The last number of an edit is its limit for typed text: 20 characters for the name, 8 for the
// second field, which also turns typing into capitals.
DialogTemplate Edits() {
  return {"EINGABEN", "Eingaben", {20, 20, 180, 60}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Name:", {8, 8, 40, 10}),
      Edit(201, {50, 6, 80, 12}, kTabStop | kAutoScroll, 20),
      Static(-1, "&Kennung:", {8, 26, 40, 10}),
      Edit(202, {50, 24, 80, 12}, kTabStop | kAutoScroll | kUpperCase, 8),
      Button(1, "&O", {8, 42, 50, 14}, kTabStop | kDefault),
      Button(2, "&A", {66, 42, 50, 14}),
  }};
}

// The list box is made without the sorted style, so the names stay in the order in which ListsProc
// adds them.
DialogTemplate Lists() {
  return {"LISTEN", "Listen", {20, 20, 180, 90}, kDialogCaption | kDialogSystemMenu, {
      ListBox(203, {8, 8, 70, 50}),
      AutoCheckBox(205, "&Merken", {90, 8, 60, 12}),
      ComboBox(204, {90, 70, 50, 70}),
      Button(1, "&O", {90, 26, 50, 14}, kTabStop | kDefault),
      Button(2, "&A", {90, 44, 50, 14}),
  }};
}

// Fills the lists once, before the person sees the dialog, and returns false for every other
// message to leave it to the dialog's own handling.
bool ListsProc(WindowHandle d, MessageId id, WParam, LParam) {
  if (id != msg::kInitDialog) return false;
  // Mixed case and umlauts give a search by typed letters something to tell apart; berta and Bernd
  // share their first three letters but for the case.
  for (std::string_view name : {"Anton"_ansi, "berta"_ansi, "Bernd"_ansi, "Ärger"_ansi, "Cäsar"_ansi, "Dora"_ansi})
    ListAdd(GetDlgItem(d, 203), name);
  ListSelect(GetDlgItem(d, 203), 0);
  for (const char* drive : {"A", "B", "C", "D", "E", "F"}) ListAdd(GetDlgItem(d, 204), drive);
  // Indexes count from 0, so the combo box starts on C.
  ListSelect(GetDlgItem(d, 204), 2);
  return true;
}

int Body() {
  RegisterWindowClass({"demo", 0, nullptr, tandor::gdi::brushes::kLightGrey});
  WindowHandle main = CreateWindow({"demo", "Demo", kStyleOverlappedWindow | kStyleVisible, {0, 0, 640, 480}});
  // DialogBox finds a template by its name, so both are registered before the first is opened. The
  // result of the second dialog becomes the program's; that of the first is dropped.
  RegisterDialogTemplate(Edits());
  RegisterDialogTemplate(Lists());
  DialogBox("EINGABEN", main, nullptr);
  return static_cast<int>(DialogBox("LISTEN", main, ListsProc));
}

}  // namespace

int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "CONTROLSDEMO", Body); }
