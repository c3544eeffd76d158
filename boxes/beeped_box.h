// The styled message box of the single-object commands, after the beep of its icon.
#pragma once

#include <string_view>

#include "platform/framework/message_box.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"

namespace wtndr {

// Owner: a window object or a window handle. Answers the button that closed the box.
template <typename Owner>
int BeepedBox(Owner owner, std::string_view text, std::string_view caption, unsigned style) {
  tandor::user::MessageBeep(static_cast<int>(style & tandor::user::mb::kIconMask));
  return tandor::framework::MessageBox(owner, text, caption, style);
}

}  // namespace wtndr
