/*
 * Sends each chord through the fixture's message loop against a local accelerator table and
 * compares the commands that reach the window. A chord whose modifiers differ from the table's,
 * such as Shift+F5 against F5, must give no command.
 */
#include "tests/menus/menu_window.h"

#include "platform/user/keys.h"

namespace tandor::user {
namespace {

TEST_F(MenuWindow, AcceleratorsMatchTheKeyWithExactlyItsModifiers) {
  AcceleratorTable table = {
      {key::Function(5), 1005},
      {Ctrl(key::Function(4)), 110},
      {Alt(key::Function(7)), 111},
      {Alt(key::kEnter), 1015},
      {Shift(key::kTab), 1013},
      {key::kTab, 1014},
      {key::kAdd, 1021},
      {Ctrl(Shift(key::Letter('X'))), 7},
  };
  accelerators = &table;
  struct Case {
    KeyChord pressed;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {key::Function(5), {1005}},
      {Shift(key::Function(5)), {}},
      {Ctrl(key::Function(4)), {110}},
      {key::Function(4), {}},
      {Alt(key::Function(7)), {111}},
      {Alt(key::kEnter), {1015}},
      {Shift(key::kTab), {1013}},
      {key::kTab, {1014}},
      {key::kAdd, {1021}},
      {Ctrl(Shift(key::Letter('X'))), {7}},
      {Ctrl(key::Letter('X')), {}},
  };
  for (const Case& c : cases) {
    // The list is static and grows with each press, so it is emptied to judge one chord at a time.
    commands.clear();
    Press(c.pressed);
    EXPECT_EQ(commands, c.commands) << "key " << c.pressed.key << " modifiers " << c.pressed.modifiers;
  }
  // The Alt chords above also sent Alt's own down and up, which must not leave the bar active.
  EXPECT_FALSE(InMenuMode());
}

}  // namespace
}  // namespace tandor::user
