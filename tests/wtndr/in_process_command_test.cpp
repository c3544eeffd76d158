// A command handler runs in-process on a state of its own: it is handed the state, and the
// layers below it work on the same one while its scope lasts.
#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "panels/marking.h"
#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

namespace user = tandor::user;

void ShowThreeEntries(ProgramState& state) {
  for (int i = 1; i <= 3; ++i) *state.leftPanel.entries[i] = {"F" + std::to_string(i), i, 0x20, 2, 0};
  state.leftPanel.count = 3;
  state.leftPanel.top = 1;
  state.leftPanel.bottom = 3;
  state.leftPanel.cursorRow = 1;
  state.leftPanel.barRow = 1;
  state.leftActive = true;
}

TEST(InProcessCommand, MarksOnTheStateItIsHanded) {
  tandor::display::Open("headless", 640, 480);
  user::RegisterWindowClass({"commandtest", 0, nullptr, tandor::gdi::brushes::kWhite});
  ProgramState state;
  {
    const ProgramScope current(state);
    EXPECT_EQ(&Program(), &state);
    state.mainWindow = user::CreateWindow({"commandtest", "", user::kStylePopup | user::kStyleVisible, {0, 0, 640, 480}});
    state.scrollBar = user::CreateWindow({user::kScrollBarClass, "", user::kStyleChild | user::kStyleVisible,
                                          {308, 38, 332, 345}, state.mainWindow, 911});
    AllocateEntryRecords();
    ShowThreeEntries(state);

    ToggleMarkAndMoveDown(state);  // F1 marked, the bar on F2
    ToggleMarkInPlace(state);      // F2 marked
    ToggleMarkInPlace(state);      // F2 unmarked again

    EXPECT_EQ(state.leftPanel.entries[1]->marked, 1);
    EXPECT_EQ(state.leftPanel.entries[2]->marked, 0);
    EXPECT_EQ(state.leftPanel.entries[3]->marked, 0);
    EXPECT_EQ(state.leftPanel.cursorRow, 2);
    user::DestroyWindow(state.mainWindow);
    ReleaseEntryRecords();
  }
  EXPECT_NE(&Program(), &state);
}

}  // namespace
}  // namespace wtndr
