/*
 * Plays keys and mouse clicks into a window with the test menu and checks which commands come out
 * and whether menu mode has ended. Input goes in through the MenuWindow fixture, which handles all
 * resulting messages before it returns, so the state can be read directly after each press or
 * click. Results show up in the fixture's command list, its list of client mouse messages, and the
 * list of open popups, ordered from the outermost to the innermost. The expected ids come from the
 * menu registered in test_menus.cpp.
 */
#include "tests/menus/menu_window.h"

#include "platform/user/keys.h"

namespace tandor::user {
namespace {

// Item indexes of the test menu's bar and of its "&Datei" popup.
constexpr int kDatei = 0, kAnsicht = 1, kMenue = 2, kHilfe = 3;
// The separator counts as an item: it takes index 2, so the nested popup is at 3.
constexpr int kKopieren = 1, kWeitere = 3;

struct KeyCase {
  const char* what;
  std::vector<KeyChord> keys;
  std::vector<int> commands;
  // True while the bar is active, even if no popup is open.
  bool stillOpen;
};

// A popup opened by key starts with its first item highlighted, so Alt+D, Down, Enter gives
// command 2. A second Down goes from index 1 to 3, past the separator, and Up from index 0 wraps
// to index 5, command 4.
TEST_F(MenuWindow, KeyboardOpensNavigatesAndChooses) {
  const KeyCase cases[] = {
      {"F10 enters the bar, Enter opens, Enter chooses", {key::kF10, key::kEnter, key::kEnter}, {1}, false},
      {"Alt alone enters the bar", {key::kAlt, key::kDown, key::kDown, key::kEnter}, {2}, false},
      {"Alt+letter opens that popup", {Alt(key::Letter('D')), key::kDown, key::kEnter}, {2}, false},
      {"letters choose in the popup", {Alt(key::Letter('D')), key::Letter('B')}, {4}, false},
      {"a letter opens a nested popup", {Alt(key::Letter('D')), key::Letter('W'), key::Letter('Z')}, {11}, false},
      {"Down skips the separator, Right opens the nested popup",
       {Alt(key::Letter('D')), key::kDown, key::kDown, key::kRight, key::kEnter}, {10}, false},
      {"Left closes the nested popup only", {Alt(key::Letter('D')), key::Letter('W'), key::kLeft, key::kUp, key::kEnter}, {2}, false},
      {"Up wraps to the last item", {Alt(key::Letter('D')), key::kUp, key::kEnter}, {4}, false},
      {"Right moves to the next popup", {Alt(key::Letter('D')), key::kRight, key::kEnter}, {20}, false},
      {"Left wraps to the right-aligned popup", {Alt(key::Letter('D')), key::kLeft, key::kEnter}, {40}, false},
      {"a bar command is chosen by Enter", {key::kF10, key::kRight, key::kRight, key::kEnter}, {30}, false},
      {"a bar command is chosen by its mnemonic", {Alt(key::Letter('M'))}, {30}, false},
      {"a grayed item is not chosen", {Alt(key::Letter('D')), key::Letter('G')}, {}, true},
      {"Escape closes the popup, then leaves the bar", {Alt(key::Letter('D')), key::kEscape, key::kEscape}, {}, false},
      {"Escape once keeps the bar", {Alt(key::Letter('D')), key::kEscape}, {}, true},
      {"F10 leaves", {key::kF10, key::kF10}, {}, false},
      {"Alt alone leaves", {Alt(key::Letter('D')), key::kAlt}, {}, false},
  };
  for (const KeyCase& c : cases) {
    commands.clear();
    for (KeyChord k : c.keys) Press(k);
    EXPECT_EQ(commands, c.commands) << c.what;
    EXPECT_EQ(InMenuMode(), c.stillOpen) << c.what;
    // Some cases leave the menu open on purpose; without this the next case's first key would go
    // to the old menu.
    EndMenuMode();
  }
}

TEST_F(MenuWindow, KeysOfAnOpenMenuDoNotReachTheWindowOrItsAccelerators) {
  // Down and Enter are bound here because the menu uses them too: a key that slipped past the open
  // menu would show up as 99 or 98.
  AcceleratorTable table = {{key::kDown, 99}, {key::kEnter, 98}};
  accelerators = &table;
  Press(Alt(key::Letter('A')));
  ASSERT_EQ(OpenCount(), 1u);
  Press(key::kDown);
  Press(key::kEnter);
  EXPECT_EQ(commands, (std::vector<int>{21}));
  // The menu has closed, so the same key is an accelerator again.
  Press(key::kDown);
  EXPECT_EQ(commands, (std::vector<int>{21, 99}));
}

TEST_F(MenuWindow, AltWithAnotherKeyDoesNotEnterTheBar) {
  Press(Alt(key::Function(7)));
  EXPECT_FALSE(InMenuMode());
}

TEST_F(MenuWindow, MouseOpensAndChooses) {
  Click(BarItemPoint(kDatei));
  ASSERT_EQ(OpenCount(), 1u);
  // Unlike opening by key, a click highlights no item until the pointer moves onto one.
  EXPECT_EQ(Highlighted(), -1);
  EXPECT_EQ(menus::HighlightedBarItem(), kDatei);
  const auto& datei = Items()[kDatei].items;
  Mouse(display::InputKind::Motion, PopupItemPoint(0, datei, kKopieren));
  EXPECT_EQ(Highlighted(), kKopieren);
  Click(PopupItemPoint(0, datei, kKopieren));
  EXPECT_EQ(commands, (std::vector<int>{2}));
  EXPECT_FALSE(InMenuMode());
  EXPECT_EQ(OpenCount(), 0u);
  // Bar and popup took all the clicks; none arrived as a client button message.
  EXPECT_TRUE(clientMouse.empty());
}

TEST_F(MenuWindow, MouseOpensNestedPopupsAndSwitchesBetweenBarItems) {
  Click(BarItemPoint(kAnsicht));
  // Ansicht is open at this point, so the click must replace its popup; the count stays at one.
  Click(BarItemPoint(kDatei));
  ASSERT_EQ(OpenCount(), 1u);
  EXPECT_EQ(menus::HighlightedBarItem(), kDatei);
  const auto& datei = Items()[kDatei].items;
  Click(PopupItemPoint(0, datei, kWeitere));
  ASSERT_EQ(OpenCount(), 2u);
  gdi::Rect outer = GetWindowRect(menus::OpenPopups()[0].window);
  gdi::Rect nested = GetWindowRect(menus::OpenPopups()[1].window);
  // The nested popup may overlap the right edge of the outer one by at most 4 pixels.
  EXPECT_GE(nested.left, outer.right - 4);
  Click(PopupItemPoint(1, datei[kWeitere].items, 1));
  EXPECT_EQ(commands, (std::vector<int>{11}));
}

TEST_F(MenuWindow, RightAlignedPopupOpensAtTheRightEnd) {
  gdi::Point at = BarItemPoint(kHilfe);
  // The window spans x 0 to 640, so the item's middle lies in the last 80 pixels, and its popup
  // must still end within the screen.
  EXPECT_GT(at.x, 560);
  Click(at);
  ASSERT_EQ(OpenCount(), 1u);
  gdi::Rect popup = GetWindowRect(menus::OpenPopups()[0].window);
  EXPECT_LE(popup.right, 640);
  Click(PopupItemPoint(0, Items()[kHilfe].items, 0));
  EXPECT_EQ(commands, (std::vector<int>{40}));
}

TEST_F(MenuWindow, ClicksThatChooseNothing) {
  Click(BarItemPoint(kDatei));
  Click(BarItemPoint(kDatei));  // the same bar item again closes it
  EXPECT_FALSE(InMenuMode());
  Click(BarItemPoint(kDatei));
  Click(PopupItemPoint(0, Items()[kDatei].items, 4));  // grayed
  EXPECT_TRUE(InMenuMode());
  Click(ClientToScreen(window, {300, 300}));  // outside: closes, and the window sees nothing
  EXPECT_FALSE(InMenuMode());
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(clientMouse.empty());
  // With no menu open the same point reaches the window, which proves that the earlier click there
  // was held back by the menu.
  Click(ClientToScreen(window, {300, 300}));
  EXPECT_FALSE(clientMouse.empty());
}

TEST_F(MenuWindow, BarCommandIsChosenByAClick) {
  Click(BarItemPoint(kMenue));
  EXPECT_EQ(commands, (std::vector<int>{30}));
  EXPECT_FALSE(InMenuMode());
}

TEST_F(MenuWindow, ChangedItemStatesApplyToEveryItemWithTheId) {
  // Items 1 and 20 sit inside popups, so the search has to go below the bar. The result tells
  // whether the id was found; 777 is not in the menu.
  EXPECT_TRUE(GrayMenuItem(window, 1, true));
  EXPECT_TRUE(CheckMenuItem(window, 20, true));
  EXPECT_FALSE(GrayMenuItem(window, 777, true));
  EXPECT_TRUE(Items()[kDatei].items[0].grayed);
  EXPECT_TRUE(Items()[kAnsicht].items[0].checked);
  Press(Alt(key::Letter('D')));
  Press(key::Letter('O'));
  EXPECT_TRUE(commands.empty());
}

TEST_F(MenuWindow, ThePopupStaysOverItsOwnerAndTheOwnerStaysActive) {
  Click(BarItemPoint(kDatei));
  WindowHandle popup = menus::OpenPopups()[0].window;
  Click(PopupItemPoint(0, Items()[kDatei].items, kWeitere));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_TRUE(IsWindow(popup));
  // The first row of the outer popup is still on top, covered neither by the owner nor by the
  // nested popup.
  EXPECT_EQ(WindowFromPoint(PopupItemPoint(0, Items()[kDatei].items, 0)), popup);
}

}  // namespace
}  // namespace tandor::user
