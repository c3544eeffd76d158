#include "platform/user/clipboard.h"

#include "platform/display/display.h"
#include "platform/text/text.h"
#include "platform/user/observer.h"

namespace tandor::user {

namespace {

// What a recording's replay holds on its clipboard at this point.
std::string& ReplayedClipboard() {
  static std::string text;
  return text;
}

}  // namespace

void SetClipboardText(std::string_view ansi) {
  ReplayedClipboard() = text::AnsiToUtf8(ansi);
  display::Current().SetClipboardText(ReplayedClipboard());
}

// Text another program put there is recorded, which the replay cannot know.
std::string GetClipboardText() {
  std::string utf8 = display::Current().ClipboardText();
  if (TheObserver().Recording() && utf8 != ReplayedClipboard()) TheObserver().ClipboardRead(ReplayedClipboard() = utf8);
  return text::Utf8ToAnsi(utf8);
}

}  // namespace tandor::user
