// Inside the dialog layer: the styled look's drawing, and what the controls and the
// dialog manager tell each other. Not for programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/window.h"

namespace tandor::user::internal {

namespace look {
constexpr gdi::Color kFace = gdi::colors::kLightGrey;
constexpr gdi::Color kShadow = gdi::colors::kGrey;
constexpr gdi::Color kLight = gdi::colors::kWhite;
constexpr gdi::Color kSelection = gdi::colors::kDarkBlue;

// A one-pixel 3-D edge inside `r`: sunken (dark top left) or raised.
void Edge(gdi::DeviceContext& dc, const gdi::Rect& r, bool sunken);
// A push button's face: black frame (two pixels for the default button), raised edge,
// grey inside; pressed: a shadow line and no edge. Answers the inside.
gdi::Rect ButtonFace(gdi::DeviceContext& dc, const gdi::Rect& r, bool pressed, bool isDefault);
// A dotted frame.
void FocusFrame(gdi::DeviceContext& dc, const gdi::Rect& r);
// The title without "&" marks, transparent, the mnemonic letter underlined; answers its
// width.
int TextWithMnemonic(gdi::DeviceContext& dc, int x, int y, std::string_view title, bool prefix = true);
// Underlines character `index` of `line` drawn at x, y.
void Underline(gdi::DeviceContext& dc, int x, int y, std::string_view line, std::size_t index);
// A word with the letter `mnemonic` (upper case; 0 none) underlined at its first place.
void WordUnderlined(gdi::DeviceContext& dc, int x, int y, std::string_view word, char mnemonic);
// The styled buttons of the standard ids: the picture (the installed BWCC.DLL's, else the
// built-in one) and the German word.
constexpr int kStandardButtonIds[] = {1, 2, 4, 6, 7, 998};
bool IsStandardButton(int id);
const gdi::Image& StandardPicture(int id);
const gdi::Image& BuiltInPicture(int id);
std::string_view StandardWord(int id);
// Lines of `text` that fit `width`: broken at "\r", "\n" (a "\r\n" pair is one break)
// and between words; a word wider than the line stands alone.
std::vector<std::string> Wrap(const gdi::Font& font, std::string_view text, int width);
// Message box icons (0x10, 0x20, 0x30, 0x40), 32 x 32: installed or built in.
constexpr unsigned kBoxIconStyles[] = {0x10, 0x20, 0x30, 0x40};
const gdi::Image* BoxIcon(unsigned icon);
const gdi::Image* BuiltInBoxIcon(unsigned icon);
}  // namespace look

// The common dialogs' templates as built in.
std::vector<DialogTemplate> BuiltInCommonDialogs();

// Where the mnemonic letter stands in the title without its marks; npos for none.
std::size_t MnemonicIndex(std::string_view title);
// The font the controls of `control`'s dialog use (the system font elsewhere).
const gdi::Font& ControlFont(WindowHandle control);
// A control got the focus: the dialog moves the default look.
void ControlFocused(WindowHandle control);
// The dialog layer's window classes (each control file registers its own).
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterDialogClass();

// Message boxes are dialogs that record and dump themselves as boxes.
struct BoxInfo {
  std::string text;
  unsigned style = 0;
  std::string kind;  // "styled" or "plain"
};
LResult RunModal(const DialogTemplate& dialog, WindowHandle owner, DialogProc proc, LParam init,
                 const BoxInfo* box);

}  // namespace tandor::user::internal
