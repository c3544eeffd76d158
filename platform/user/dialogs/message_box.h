// Message boxes: a text, a caption, an icon and one of five button sets, modal to their
// owner. The box makes no sound; the programs beep before it. Texts break at "\r" (and
// "\n"); an empty first line is kept. `msgbox "CAPTION" "TEXT" style=0xHHHH kind=KIND
// owner=OWNER` is recorded when it appears and `msgbox-end N` when it closes.
#pragma once

#include <string_view>

#include "platform/user/window.h"

namespace tandor::user {

namespace mb {
constexpr unsigned kOk = 0x0;
constexpr unsigned kOkCancel = 0x1;
constexpr unsigned kYesNoCancel = 0x3;
constexpr unsigned kYesNo = 0x4;
constexpr unsigned kRetryCancel = 0x5;
constexpr unsigned kButtonMask = 0xF;
constexpr unsigned kIconStop = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconExclamation = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kSecondDefault = 0x100;
}  // namespace mb

// The answers: the id of the button that closed the box.
namespace answer {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kRetry = 4;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace answer

enum class MessageBoxKind {
  Plain,   // the system's own box: plain buttons with their German words
  Styled,  // the dialog framework's box: grey, sunken shade, picture buttons
};

// owner: a window, GetActiveWindow(), or none. Escape answers Cancel where the box has
// one (OK in an OK-only box); an unknown button set is taken as OK alone.
int MessageBox(WindowHandle owner, std::string_view text, std::string_view caption, unsigned style,
               MessageBoxKind kind = MessageBoxKind::Plain);
inline int StyledMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                            unsigned style) {
  return MessageBox(owner, text, caption, style, MessageBoxKind::Styled);
}

}  // namespace tandor::user
