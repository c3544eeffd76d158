// Menus as the programs declare them: a bar of commands and popups, popups of commands,
// nested popups and separators. Texts are ANSI: "&" marks the mnemonic letter ("&&" is a
// plain "&"), "\t" starts the shortcut column, and a bar item whose text begins with "\b"
// goes, with the items after it, to the right end of the bar.
//
// Resources declare their menus with the builders below, in UTF-8 source:
//   RegisterMenu("generic", {
//       Popup("&Datei", {
//           Item(108, "&Informationen über Datei..."),
//           Separator(),
//           Popup("A&nwendungen", {Item(406, "&installieren....")}),
//       }),
//       Item(553, "&Menü..."),
//       Popup("\b&Hilfe ", {Item(501, "Hilfe zur &Hilfe....")}),
//   });
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"

namespace tandor::user {

struct MenuItem {
  enum class Kind { Command, Popup, Separator };
  Kind kind = Kind::Command;
  int id = 0;                   // a command's
  std::string text;             // ANSI
  std::vector<MenuItem> items;  // a popup's
  bool checked = false;
  bool grayed = false;          // shown grey; cannot be chosen

  bool IsPopup() const { return kind == Kind::Popup; }
  bool IsSeparator() const { return kind == Kind::Separator; }
};

// A menu bar: its items from left to right.
struct Menu {
  std::vector<MenuItem> items;
};

// A menu text in UTF-8 source; one that Windows-1252 cannot hold does not compile. It
// becomes ANSI when the item is built.
class MenuText {
 public:
  consteval MenuText(const char* utf8) : utf8_(utf8) {  // NOLINT: taken from literals
    std::string_view s(utf8);
    for (std::size_t pos = 0; pos < s.size();)
      if (text::ByteForCodePoint(text::CodePage::Ansi, text::DecodeUtf8(s, pos)) < 0)
        throw "menu text outside Windows-1252";
  }
  std::string Ansi() const { return text::Utf8ToAnsi(utf8_); }

 private:
  const char* utf8_;
};

struct ItemState {
  bool checked = false;
  bool grayed = false;
};

MenuItem Item(int id, MenuText text, ItemState state = {});
MenuItem Popup(MenuText text, std::vector<MenuItem> items, ItemState state = {});
MenuItem Separator();

// The menus of the program, by resource name (any case). Registering a name twice is a
// fault of the program's resources: std::invalid_argument.
void RegisterMenu(const gdi::ResourceName& name, std::vector<MenuItem> bar);
// A fresh copy, so that each window checks and grays its own items; none when the
// program has no such menu.
std::optional<Menu> LoadMenu(const gdi::ResourceName& name);

// A menu text taken apart for showing.
struct MenuLabel {
  std::string shown;      // without "&", "\b" and the shortcut
  int mnemonic = -1;      // index into `shown` of the underlined letter
  std::string shortcut;   // what follows "\t"
  bool rightAligned = false;
};
MenuLabel ParseMenuText(std::string_view ansi);
// The mnemonic letter in upper case, 0 when there is none.
char MenuMnemonic(std::string_view ansi);

// Applies `fn` to every item with the command id, in popups too; answers how many.
template <typename Fn>
int ForEachCommand(std::vector<MenuItem>& items, int id, Fn&& fn) {
  int found = 0;
  for (MenuItem& item : items) {
    if (item.IsPopup()) found += ForEachCommand(item.items, id, fn);
    else if (!item.IsSeparator() && item.id == id) fn(item), ++found;
  }
  return found;
}

}  // namespace tandor::user
