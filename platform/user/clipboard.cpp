#include "platform/user/clipboard.h"

#include "platform/display/display.h"
#include "platform/text/text.h"

namespace tandor::user {

void SetClipboardText(std::string_view ansi) { display::Current().SetClipboardText(text::AnsiToUtf8(ansi)); }

std::string GetClipboardText() { return text::Utf8ToAnsi(display::Current().ClipboardText()); }

}  // namespace tandor::user
