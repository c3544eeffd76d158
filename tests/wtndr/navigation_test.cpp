// The thumb's position as the panel takes it: whatever the message carries, the entry
// under the cursor is one of the panel's.
#include <gtest/gtest.h>

#include <string>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/navigation.h"
#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

namespace user = tandor::user;

class Thumb : public ::testing::Test {
 protected:
  void SetUp() override {
    tandor::display::Open("headless", 640, 480);
    user::RegisterWindowClass({"thumbtest", 0, nullptr, tandor::gdi::brushes::kWhite});
    Program().mainWindow = user::CreateWindow({"thumbtest", "", user::kStylePopup | user::kStyleVisible, {0, 0, 640, 480}});
    Program().scrollBar = user::CreateWindow({user::kScrollBarClass, "", user::kStyleChild | user::kStyleVisible,
                                    {308, 38, 332, 345}, Program().mainWindow, 911});
    Program().layoutWidth = 640;
    Program().layoutHeight = 405;
    AllocateEntryRecords();
  }
  void TearDown() override {
    user::DestroyWindow(Program().mainWindow);
    ReleaseEntryRecords();
  }
  // A panel of `count` entries on its first page, under a bar whose range is wider, as
  // the message's 16-bit position can be.
  static void ShowFirstPage(int count) {
    for (int i = 1; i <= count; ++i) *Program().leftPanel.entries[i] = {"F" + std::to_string(i), i, 0x20, 4, 0};
    Program().leftPanel.count = static_cast<std::int16_t>(count);
    Program().leftPanel.top = 1;
    Program().leftPanel.bottom = static_cast<std::int16_t>(std::min(count, kPanelRows));
    Program().leftPanel.cursorRow = 1;
    Program().leftPanel.barRow = 1;
    Program().leftActive = true;
    user::SetScrollRange(Program().scrollBar, 1, 65535);
    user::SetScrollPos(Program().scrollBar, 1);
  }
};

TEST_F(Thumb, StaysWithinThePanelsEntries) {
  const struct {
    int count, position, top, bottom, cursor;
  } cases[] = {
      {30, 280, 11, 30, 20},
      {30, 65535, 11, 30, 20},
      {13, 2000, 1, 13, 13},
      {300, 1025, 281, 300, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " entries, thumb " + std::to_string(c.position));
    ShowFirstPage(c.count);
    ScrollPanel(user::kScrollThumbPosition, c.position);
    EXPECT_EQ(Program().leftPanel.top, c.top);
    EXPECT_EQ(Program().leftPanel.bottom, c.bottom);
    EXPECT_EQ(Program().leftPanel.cursorRow, c.cursor);
    EXPECT_EQ(user::GetScrollPos(Program().scrollBar), c.count);
  }
}

}  // namespace
}  // namespace wtndr
