#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/user_menu_entries.h"
#include "resources/wtndr/dialogs_user_menu.h"

namespace wtndr {
namespace {

// What a stored count means: entries shown, room for one more, the number it would get.
TEST(UserMenu, CountRules) {
  struct Case {
    int count;
    bool shows;
    bool full;
    int next;
  };
  const Case cases[] = {
      {-3, false, false, 0}, {0, false, false, 0}, {1, true, false, 1}, {9, true, false, 9},
      {10, true, true, 10},  {11, false, true, 11}, {999, false, true, 999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowsEntries(c.count), c.shows) << c.count;
    EXPECT_EQ(IsFull(c.count), c.full) << c.count;
    EXPECT_EQ(NextEntryNumber(c.count), c.next) << c.count;
  }
}

TEST(UserMenu, DialogTemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(UserMenuDialogs(), {"ANWINSTBOX", "LOESCHMENUEBOX", "ANWENDERMENUEBOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
