/*
 * Forwards to the user layer's styled box, turning a window object into its handle, or a null
 * owner into an empty one; the beeping variants sound first.
 */
#include "platform/framework/message_box.h"

#include "platform/user/message_loop.h"

namespace tandor::framework {

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, unsigned style) {
  return user::StyledMessageBox(owner ? owner->Handle() : user::WindowHandle{}, text, caption, style);
}

int MessageBox(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned style) {
  return user::StyledMessageBox(owner, text, caption, style);
}

int BeepedBox(const Window* owner, std::string_view text, std::string_view caption, unsigned style, int beep) {
  return BeepedBox(owner ? owner->Handle() : user::WindowHandle{}, text, caption, style, beep);
}

int BeepedBox(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned style, int beep) {
  // kIconBeep takes the beep from the icon bits of the style; another value is passed on
  // unchanged. The beep has to come first, as the box call returns only once a button has closed
  // it.
  user::MessageBeep(beep == kIconBeep ? static_cast<int>(style & user::mb::kIconMask) : beep);
  return user::StyledMessageBox(owner, text, caption, style);
}

}  // namespace tandor::framework
