// Message boxes, laid out from their text: the icon at the left, the text beside it, the
// buttons centred below. The styled box frames the message in a sunken shade and uses the
// picture buttons; the plain box has plain buttons.
#include "platform/user/dialogs/message_box.h"

#include <algorithm>

#include "platform/gdi/font.h"
#include "platform/gdi/resources.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"

namespace tandor::user {
namespace {

struct BoxButton {
  int id;
  const char* plain;
  const char* styled;
};

// The order here is the order on the screen, and the second entry is the one kSecondDefault
// selects. Style 0x134 masks to 4, so it gives Yes and No.
std::vector<BoxButton> ButtonsOf(unsigned style) {
  const BoxButton ok{answer::kOk, "OK", "&OK"}, cancel{answer::kCancel, "Abbrechen", "&Abbruch"},
      retry{answer::kRetry, "&Wiederholen", "&Wiederholen"}, yes{answer::kYes, "&Ja", "&Ja"},
      no{answer::kNo, "&Nein", "&Nein"};
  switch (style & mb::kButtonMask) {
    case mb::kOkCancel: return {ok, cancel};
    case mb::kYesNoCancel: return {yes, no, cancel};
    case mb::kYesNo: return {yes, no};
    case mb::kRetryCancel: return {retry, cancel};
    default: return {ok};
  }
}

// The icon resources of the boxes, under names of our own: the styled box takes the
// styled controls' icons (those of an installed BWCC.DLL), the system's box its own.
// Registered for each box, so that they are always the pictures answered now.
std::string IconName(unsigned icon, bool styled) {
  const gdi::Image* image = styled ? internal::look::BoxIcon(icon) : internal::look::BuiltInBoxIcon(icon);
  if (!image) return {};
  // The styled and the plain picture of one icon have separate names, so registering one does not
  // replace the other: 0x30 gives "msgbox-icon-48" or "msgbox-plain-icon-48".
  std::string name = (styled ? "msgbox-icon-" : "msgbox-plain-icon-") + std::to_string(icon);
  gdi::RegisterIcon(name, *image);
  return name;
}

int UnitsX(int px) {
  int base = metrics::DialogBaseUnits().width;
  // Rounds up, so that no size measured in pixels shrinks on its way to dialog units: with a base
  // of 8, 101 pixels are 50.5 units and become 51.
  return (px * 4 + base - 1) / base;
}
int UnitsY(int px) {
  int base = metrics::DialogBaseUnits().height;
  return (px * 8 + base - 1) / base;
}
DialogRect Units(int x, int y, int width, int height) { return {UnitsX(x), UnitsY(y), UnitsX(width), UnitsY(height)}; }

// Everything is measured in pixels first and turned into dialog units only where a rectangle
// enters the template, so the rounding does not add up from one control to the next.
DialogTemplate Layout(std::string_view text, std::string_view caption, unsigned style, bool styled) {
  const gdi::Font& font = gdi::SystemFont();
  int cell = font.CellHeight(), margin = cell;
  std::vector<std::string> lines = internal::look::Wrap(font, text, metrics::ScreenWidth() * 5 / 8);
  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, font.TextWidth(line));
  int textHeight = static_cast<int>(lines.size()) * cell;
  std::string icon = IconName(style & mb::kIconMask, styled);
  int iconSize = icon.empty() ? 0 : 32;
  std::vector<BoxButton> buttons = ButtonsOf(style);
  int buttonHeight = cell + (styled ? 14 : 10), buttonWidth = 0, gap = cell / 2;
  for (const BoxButton& b : buttons) {
    int word = styled ? font.TextWidth(WithoutMnemonic(b.styled)) + 22 : font.TextWidth(WithoutMnemonic(b.plain));
    // All buttons share the width of the widest, at least five cells. With a cell of 16, a plain
    // word of 40 pixels needs 72 and gets 80.
    buttonWidth = std::max({buttonWidth, word + 2 * cell, cell * 5});
  }
  int count = static_cast<int>(buttons.size());
  int rowWidth = count * buttonWidth + (count - 1) * gap;
  int messageWidth = (iconSize ? iconSize + margin : 0) + textWidth;
  int width = std::max({messageWidth + 2 * margin, rowWidth + 2 * margin, font.TextWidth(caption) + 3 * cell});
  int messageHeight = std::max(iconSize, textHeight);
  // With a cell of 16 and a message 32 high, the styled box puts its buttons at 72 and its shade
  // from 8 to 64, half a cell above them.
  int buttonTop = margin + messageHeight + margin + (styled ? cell / 2 : 0);
  int height = buttonTop + buttonHeight + margin * 3 / 4;

  DialogTemplate d;
  d.name = "msgbox";
  d.caption = caption;
  d.style = kDialogCaption | kDialogSystemMenu | kDialogCentered;
  d.rect = Units(0, 0, width, height);
  if (styled) d.controls.push_back(Shade(Units(margin / 2, margin / 2, width - margin, buttonTop - margin)));
  // The message is centred as a whole, icon and text together, since the buttons or the caption
  // may have made the box wider than it needs.
  int x = (width - messageWidth) / 2;
  if (iconSize) {
    d.controls.push_back(IconPicture(-1, icon, Units(x, margin + (messageHeight - iconSize) / 2, iconSize, iconSize)));
    x += iconSize + margin;
  }
  // The static wraps the text again at its own width, so that must not be less than the widest
  // line; the two extra pixels leave some room. The shorter of icon and text is centred against
  // the other.
  d.controls.push_back(Static(-1, text, Units(x, margin + (messageHeight - textHeight) / 2, textWidth + 2, textHeight),
                              kNoPrefix));
  // In a box with one button the flag is ignored, or no button at all would become the default.
  bool second = (style & mb::kSecondDefault) && count > 1;
  int left = (width - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    std::uint32_t flags = kTabStop;
    if (i == (second ? 1 : 0)) flags |= kDefault;
    if (!styled) flags |= kPlain;
    d.controls.push_back(Button(buttons[i].id, styled ? buttons[i].styled : buttons[i].plain,
                                Units(left + i * (buttonWidth + gap), buttonTop, buttonWidth, buttonHeight), flags));
  }
  return d;
}

}  // namespace

int MessageBox(WindowHandle owner, std::string_view text, std::string_view caption, unsigned style,
               MessageBoxKind kind) {
  bool styled = kind == MessageBoxKind::Styled;
  DialogTemplate d = Layout(text, caption, style, styled);
  // Must be the same set that Layout put into the box, because proc accepts only the ids in it.
  std::vector<BoxButton> buttons = ButtonsOf(style);
  auto has = [&](int id) {
    return std::any_of(buttons.begin(), buttons.end(), [id](const BoxButton& b) { return b.id == id; });
  };
  auto proc = [&](WindowHandle box, MessageId id, WParam wp, LParam) {
    if (id == msg::kInitDialog) {
      // The focus is set here, and false tells the dialog, as in Windows, to leave it there.
      SetFocus(DefaultButton(box));
      return false;
    }
    if (id != msg::kCommand) return false;
    int command = CommandId(wp);
    if (has(command)) EndDialog(box, command);
    else if (command == answer::kCancel && buttons.size() == 1) EndDialog(box, buttons.front().id);
    return true;
  };
  internal::BoxInfo info{std::string(text), style, styled ? "styled" : "plain"};
  return static_cast<int>(internal::RunModal(d, owner, proc, 0, &info));
}

}  // namespace tandor::user
