// The framework's message box: the styled one (grey, sunken shade, picture buttons),
// modal to its owner. The box makes no sound; BeepedBox beeps before it.
#pragma once

#include <string_view>

#include "platform/framework/window.h"
#include "platform/user/dialogs/message_box.h"

namespace tandor::framework {

// The id of the button that closed it. Without an owner object the box has no owner.
int MessageBox(const Window* owner, std::string_view text, std::string_view caption, unsigned style);
int MessageBox(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned style);

// The beep, then the box; by default the beep is the one of the box's icon.
inline constexpr int kIconBeep = -1;
int BeepedBox(const Window* owner, std::string_view text, std::string_view caption, unsigned style,
              int beep = kIconBeep);
int BeepedBox(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned style,
              int beep = kIconBeep);

}  // namespace tandor::framework
