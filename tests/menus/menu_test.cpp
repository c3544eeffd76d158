/*
 * Checks the parts of the menu code that need no window: parsing item texts, the registries of
 * menus and accelerators, and the layout of bar and popup. The layout tests set the system font
 * height first, because sizes follow from measured text. Registered names are not taken back by
 * the tests, so each test uses names of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_drawing.h"
#include "platform/user/menus/accelerators.h"
#include "platform/gdi/font.h"
#include "platform/user/keys.h"

namespace tandor::user {
namespace {

using namespace text::literals;

// The mnemonic is an index into the shown text, after the ampersands are gone: "A&&B &C" becomes
// "A&B C" with the C at 4. A doubled ampersand shows one, a trailing one stays as text, and blanks
// around the tab are kept on both sides. Without a mnemonic the index is -1.
TEST(MenuText, TakesApartMnemonicShortcutAndRightAlignment) {
  struct Case {
    std::string_view text;
    std::string_view shown;
    int mnemonic;
    std::string_view shortcut;
    bool right;
  };
  const Case cases[] = {
      {"&Datei", "Datei", 0, "", false},
      {"E&xterner Editor \t STRG+F4", "Externer Editor ", 1, " STRG+F4", false},
      {"\b&Hilfe ", "Hilfe ", 0, "", true},
      {"Disk/&Platte", "Disk/Platte", 5, "", false},
      {"A&&B &C", "A&B C", 4, "", false},
      {"ohne", "ohne", -1, "", false},
      {"Ende&", "Ende&", -1, "", false},
  };
  for (const Case& c : cases) {
    MenuLabel label = ParseMenuText(c.text);
    EXPECT_EQ(label.shown, c.shown) << c.text;
    EXPECT_EQ(label.mnemonic, c.mnemonic) << c.text;
    EXPECT_EQ(label.shortcut, c.shortcut) << c.text;
    EXPECT_EQ(label.rightAligned, c.right) << c.text;
  }
}

TEST(MenuText, MnemonicIsTheUpperCaseAnsiLetter) {
  EXPECT_EQ(MenuMnemonic("Tando&r 4 WIN beenden"), 'R');
  // The text is in the ANSI code page, so the small ü has to come back as the single byte of the
  // capital letter.
  EXPECT_EQ(MenuMnemonic("&über den Tandor"_ansi), "Ü"_ansi[0]);
  EXPECT_EQ(MenuMnemonic("kein Buchstabe"), 0);
}

TEST(MenuRegistry, BuildsAnsiItemsAndHandsOutCopiesByAnyCase) {
  RegisterMenu("Registrytest", {Popup("&Löschen", {Item(7, "Datei-&Shredder\tSTRG+F8"), Separator()})});
  std::optional<Menu> menu = LoadMenu("REGISTRYTEST");
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 1u);
  // The text was registered from a plain literal and is stored converted, which is why it is
  // compared with the ANSI form.
  EXPECT_EQ(menu->items[0].text, "&Löschen"_ansi);
  EXPECT_TRUE(menu->items[0].IsPopup());
  EXPECT_EQ(menu->items[0].items[0].id, 7);
  EXPECT_TRUE(menu->items[0].items[1].IsSeparator());
  menu->items[0].items[0].checked = true;
  // The check mark set on the loaded copy must not show in a later load, or windows with the same
  // menu would share item states.
  EXPECT_FALSE(LoadMenu("registrytest")->items[0].items[0].checked);
}

TEST(MenuRegistry, MissingAndDoubleNamesHaveDefinedAnswers) {
  EXPECT_FALSE(LoadMenu("nirgends"));
  RegisterMenu("doppelt", {Item(1, "&Eins")});
  EXPECT_THROW(RegisterMenu("DOPPELT", {Item(2, "&Zwei")}), std::invalid_argument);
  // The refused second registration, a double name despite its other case, leaves the first menu
  // in place.
  EXPECT_EQ(LoadMenu("doppelt")->items[0].id, 1);
}

TEST(AcceleratorRegistry, MissingDoubleNamesAndDoubleKeysHaveDefinedAnswers) {
  EXPECT_EQ(FindAccelerators("nirgends"), nullptr);
  RegisterAccelerators("tasten", {{key::Function(5), 1005}, {Ctrl(key::Function(5)), 1006}});
  ASSERT_NE(FindAccelerators("TASTEN"), nullptr);
  EXPECT_EQ(FindAccelerators("TASTEN")->size(), 2u);
  EXPECT_THROW(RegisterAccelerators("tasten", {}), std::invalid_argument);
  // F5 and Ctrl+F5 could share a table above because their chords differ; here the same chord
  // stands twice, which is refused even though the name is new.
  EXPECT_THROW(RegisterAccelerators("zweimal", {{Alt(key::kF1), 1}, {Alt(key::kF1), 2}}),
               std::invalid_argument);
}

// The leading \b moves its item and the following ones to the right end as one group. The items
// before it stay packed at the left, and the gap between the groups belongs to no item, so a hit
// there gives -1.
TEST(MenuLayout, RightAlignedItemAndThoseAfterItEndAtTheBarsRightEnd) {
  gdi::SetSystemFontHeight(16);
  std::vector<MenuItem> bar = {Popup("&Datei", {}), Item(2, "&Menü..."), Popup("\b&Hilfe ", {}),
                               Item(3, "&Info")};
  std::vector<menus::Span> slots = menus::LayoutBar(bar, 640);
  EXPECT_LT(slots[0].left, 5);
  EXPECT_EQ(slots[1].left, slots[0].right);
  EXPECT_EQ(slots[3].left, slots[2].right);
  EXPECT_GT(slots[3].right, 630);
  EXPECT_LE(slots[3].right, 640);
  EXPECT_EQ(menus::BarItemAt(slots, slots[2].left), 2);
  EXPECT_EQ(menus::BarItemAt(slots, slots[1].right + 10), -1);
}

TEST(MenuLayout, ShortcutsShareOneColumnRightOfTheLongestText) {
  gdi::SetSystemFontHeight(16);
  std::vector<MenuItem> items = {Item(1, "&Kurz\tF4"), Separator(), Item(2, "&Ein viel längerer Text\tSTRG+F8")};
  menus::PopupLayout layout = menus::LayoutPopup(items);
  int longest = gdi::SystemFont().TextWidth("Ein viel längerer Text"_ansi);
  EXPECT_GT(layout.shortcutColumn, longest);
  // The popup has room for the longer shortcut behind the column where all shortcuts start.
  EXPECT_GT(layout.size.width, layout.shortcutColumn + gdi::SystemFont().TextWidth("STRG+F8"));
  EXPECT_LT(layout.rows[1].bottom - layout.rows[1].top, layout.rows[0].bottom - layout.rows[0].top);
  int separatorMiddle = (layout.rows[1].top + layout.rows[1].bottom) / 2;
  EXPECT_EQ(menus::PopupItemAt(layout, items, {20, separatorMiddle}), -1);
  // Rows count separators too, so the third row is index 2, although it is only the second item
  // that can be chosen.
  EXPECT_EQ(menus::PopupItemAt(layout, items, {20, layout.rows[2].top + 2}), 2);
}

}  // namespace
}  // namespace tandor::user
