#include "platform/framework/message_box.h"

namespace tandor::framework {

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, unsigned style) {
  return user::StyledMessageBox(owner ? owner->Handle() : user::WindowHandle{}, text, caption, style);
}

int MessageBox(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned style) {
  return user::StyledMessageBox(owner, text, caption, style);
}

}  // namespace tandor::framework
