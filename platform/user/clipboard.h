// The clipboard's text as the programs see it: ANSI both ways, held by the display as
// UTF-8 (the host's clipboard in a real window).
#pragma once

#include <string>
#include <string_view>

namespace tandor::user {

void SetClipboardText(std::string_view ansi);
// What the clipboard holds; characters the ANSI set cannot hold become "?".
std::string GetClipboardText();

}  // namespace tandor::user
