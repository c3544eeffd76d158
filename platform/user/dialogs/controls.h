// The controls of dialogs: window classes with the styled look (grey faces, sunken
// shades, picture buttons), their styles, the notifications they send their parent, and
// the calls that set and read them. Controls keep their state themselves; a control's
// window data stays free for the framework's objects.
//
// Notifications arrive as msg::kCommand at the parent: w the control id, l made with
// CommandLParam(control, notification).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace tandor::user {

// Push buttons of the ids 1, 2, 4, 6, 7 and 998 show our own picture and German word (OK,
// Abbruch, Wiederholen, Ja, Nein, Hilfe) with their title's mnemonic underlined; other ids
// show the program's bitmaps 1000 + id (pressed 3000 + id, focused 5000 + id) and take
// their size from them when made without one; without a bitmap the face shows the title.
inline constexpr const char* kButtonClass = "button";      // push, check, radio, group box
inline constexpr const char* kStaticClass = "static";      // texts, shades, icons, bitmaps
inline constexpr const char* kEditClass = "edit";
inline constexpr const char* kListBoxClass = "listbox";
inline constexpr const char* kComboBoxClass = "combobox";  // drop-down list

// Registers the classes above (and the dialog class); every dialog call does it first.
void RegisterControlClasses();

// Child window styles the dialog manager reads.
constexpr std::uint32_t kStyleTabStop = 0x00010000;
constexpr std::uint32_t kStyleGroup = 0x00020000;

// Button styles: one kind in the low four bits, then flags.
constexpr std::uint32_t kButtonPush = 0x0;
constexpr std::uint32_t kButtonDefault = 0x1;
constexpr std::uint32_t kButtonCheck = 0x2;
constexpr std::uint32_t kButtonAutoCheck = 0x3;
constexpr std::uint32_t kButtonRadio = 0x4;
constexpr std::uint32_t kButtonAutoRadio = 0x5;
constexpr std::uint32_t kButtonGroupBox = 0x6;
constexpr std::uint32_t kButtonKindMask = 0xF;
// A push button with the plain face and its text: no picture (the system's message box).
constexpr std::uint32_t kButtonPlain = 0x10;

// Static styles: one kind in the low four bits, then flags.
constexpr std::uint32_t kStaticLeft = 0x0;
constexpr std::uint32_t kStaticCentered = 0x1;
constexpr std::uint32_t kStaticIcon = 0x2;    // title: the icon resource
constexpr std::uint32_t kStaticBitmap = 0x3;  // title: the bitmap resource ("#105" or a name)
constexpr std::uint32_t kStaticShade = 0x4;   // a sunken grey area; a thin one is a line
constexpr std::uint32_t kStaticKindMask = 0xF;
constexpr std::uint32_t kStaticNoPrefix = 0x10;
constexpr std::uint32_t kStaticRaised = 0x20;

// Edit styles.
constexpr std::uint32_t kEditUpperCase = 0x1;
constexpr std::uint32_t kEditAutoScroll = 0x2;

// List and combo box styles.
constexpr std::uint32_t kListNotify = 0x1;
constexpr std::uint32_t kListSorted = 0x2;

namespace notify {
constexpr int kClicked = 0;         // button
constexpr int kSelectionChange = 1; // list box (with kListNotify), combo box
constexpr int kDoubleClick = 2;     // list box (with kListNotify): an item was double-clicked
constexpr int kChange = 3;          // edit: the text changed by typing
}  // namespace notify

// What a control is, for the dialog manager and the dumps.
enum class ControlType { None, PushButton, CheckBox, RadioButton, GroupBox, Static, Edit, ListBox, ComboBox };
ControlType TypeOf(WindowHandle control);
bool IsDefaultButton(WindowHandle button);

// Buttons. The state of check boxes and radio buttons is the number that was set
// (0, 1 or 2), read back as that number; anything but 0 is drawn checked.
int GetCheck(WindowHandle button);
void SetCheck(WindowHandle button, int state);
// What a click does: auto check boxes toggle, auto radio buttons check themselves and
// clear the others of their group; then the parent gets notify::kClicked.
void ClickButton(WindowHandle button);
// The dialog manager moves the default look to the focused push button and back.
void ShowAsDefault(WindowHandle button, bool isDefault);

// The mnemonic of a title: the letter after the first single "&", upper case; 0 for none.
char MnemonicOf(std::string_view title);
// The title without its "&" marks ("&&" stays one "&").
std::string WithoutMnemonic(std::string_view title);

// Edits. The text is the window text (SetWindowText sets it whole, past the limit too).
// Typing stops at the limit; characters the ANSI set cannot hold never arrive.
void LimitText(WindowHandle edit, int maxCharacters);  // 0: no limit
int TextLimit(WindowHandle edit);
void SetSelection(WindowHandle edit, int start, int end);  // end -1: to the end
void GetSelection(WindowHandle edit, int& start, int& end);
// Replaces the text as if it was typed into an empty field: upper-case style and the
// limit apply, the parent gets notify::kChange.
void TypeText(WindowHandle edit, std::string_view ansi);

// List boxes and combo boxes. Indexes count from 0; -1 means none.
int ListAdd(WindowHandle list, std::string_view ansi);  // sorted lists insert in order
int ListInsert(WindowHandle list, int index, std::string_view ansi);  // -1: at the end
bool ListDelete(WindowHandle list, int index);
void ListClear(WindowHandle list);
int ListCount(WindowHandle list);
std::string ListText(WindowHandle list, int index);
int ListSelection(WindowHandle list);
// Selects without notifying (as a program does); -1 clears the selection.
bool ListSelect(WindowHandle list, int index);
// The first item from `start` + 1 on whose text equals `ansi` without regard to case.
int ListFind(WindowHandle list, std::string_view ansi, int start = -1);
int ListTop(WindowHandle list);
void ListSetTop(WindowHandle list, int index);
// Selects as a person's click would: with the notification.
bool ListChoose(WindowHandle list, int index);
// Combo box: the list shown below it or not.
void ShowDropDown(WindowHandle combo, bool show);
bool DroppedDown(WindowHandle combo);

}  // namespace tandor::user
