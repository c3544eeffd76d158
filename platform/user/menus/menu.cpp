/*
 * Builds menu items, keeps the registered menus by resource name and takes menu texts apart. The
 * builders store raw ANSI text with its marks still in it; ParseMenuText interprets them whenever
 * a text is measured, drawn or searched for its mnemonic.
 */
#include "platform/user/menus/menu.h"

#include <map>
#include <stdexcept>

namespace tandor::user {
namespace {

std::map<std::string, Menu>& Registry() {
  static std::map<std::string, Menu> menus;
  return menus;
}

}  // namespace

MenuItem Item(int id, MenuText text, ItemState state) {
  return {MenuItem::Kind::Command, id, text.Ansi(), {}, state.checked, state.grayed};
}

MenuItem Popup(MenuText text, std::vector<MenuItem> items, ItemState state) {
  return {MenuItem::Kind::Popup, 0, text.Ansi(), std::move(items), state.checked, state.grayed};
}

MenuItem Separator() { return {MenuItem::Kind::Separator}; }

void RegisterMenu(const gdi::ResourceName& name, std::vector<MenuItem> bar) {
  if (!Registry().emplace(name.Key(), Menu{std::move(bar)}).second)
    throw std::invalid_argument("menu \"" + name.Shown() + "\" is registered twice");
}

std::optional<Menu> LoadMenu(const gdi::ResourceName& name) {
  auto found = Registry().find(name.Key());
  if (found == Registry().end()) return std::nullopt;
  return found->second;
}

MenuLabel ParseMenuText(std::string_view ansi) {
  MenuLabel label;
  if (!ansi.empty() && ansi.front() == '\b') {
    label.rightAligned = true;
    ansi.remove_prefix(1);
  }
  if (auto tab = ansi.find('\t'); tab != std::string_view::npos) {
    label.shortcut = ansi.substr(tab + 1);
    ansi = ansi.substr(0, tab);
  }
  // "A&nwendungen" gives "Anwendungen" with mnemonic 1, the length of `shown` when the mark is
  // met. The character after "&" is copied unexamined, so "&&" yields one plain "&"; a lone "&" at
  // the end is kept. Of several marks the first one counts.
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '&' && i + 1 < ansi.size()) {
      ++i;
      if (ansi[i] != '&' && label.mnemonic < 0) label.mnemonic = static_cast<int>(label.shown.size());
    }
    label.shown += ansi[i];
  }
  return label;
}

char MenuMnemonic(std::string_view ansi) {
  MenuLabel label = ParseMenuText(ansi);
  return label.mnemonic < 0 ? 0 : text::AnsiUpper(label.shown[label.mnemonic]);
}

}  // namespace tandor::user
