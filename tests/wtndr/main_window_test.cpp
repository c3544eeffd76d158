// The main window's layout at the screen sizes, its size rules, the shell-mode reading.
#include <gtest/gtest.h>

#include <fstream>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/display/display.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"
#include "tests/panels/test_machine.h"
#include "tests/wtndr/test_resources.h"

namespace wtndr {
namespace {

namespace gdi = tandor::gdi;
namespace user = tandor::user;

// A screen size and what the layout must make of it: its own size, the corners of the first and
// last button, and the scroll bar's rectangle.
struct LayoutCase {
  int screenWidth, screenHeight;
  int layoutWidth, layoutHeight;
  gdi::Point firstButton, lastButton;
  gdi::Rect scrollBar;
};

// The layout stops growing at 800 by 501: a screen of 1024 by 768 gets the same size as one of 800
// by 600, but its button row lies at 480 instead of 486 and its scroll bar differs. The last case
// is one line shorter than the second, which gives 500 instead of 501 and moves only the buttons,
// from 486 to 485.
TEST(MainLayout, FollowsTheScreen) {
  const LayoutCase cases[] = {
      {640, 480, 640, 405, {1, 384}, {577, 384}, {308, 38, 332, 345}},
      {800, 600, 800, 501, {9, 486}, {729, 486}, {388, 38, 412, 443}},
      {1024, 768, 800, 501, {9, 480}, {729, 480}, {385, 38, 414, 440}},
      // A height of exactly 500 takes the layout of the taller screens.
      {800, 599, 800, 500, {9, 485}, {729, 485}, {388, 38, 412, 443}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    const MainLayout layout = ComputeMainLayout(c.screenWidth, c.screenHeight);
    EXPECT_EQ(layout.layoutWidth, c.layoutWidth);
    EXPECT_EQ(layout.layoutHeight, c.layoutHeight);
    EXPECT_EQ(layout.buttons.front(), c.firstButton);
    EXPECT_EQ(layout.buttons.back(), c.lastButton);
    EXPECT_EQ(layout.scrollBar, c.scrollBar);
  }
}

void Pump() {
  user::Message m;
  while (user::PeekMessage(m, true)) {
    user::TranslateMessage(m);
    user::DispatchMessage(m);
  }
}

class MainWindowSize : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::RegisterResourcesOnce(); }
  void Open(int width, int height) {
    tandor::display::Open("headless", width, height);
    window_ = std::make_unique<MainWindow>(Program());
    ASSERT_TRUE(window_->Create());
    user::ShowWindow(window_->Handle(), user::kShowNormal);
    // A negative count marks the start-up, during which the size rules are off; without this line
    // a resize would simply be taken as asked.
    Program().leftPanel.count = 0;  // start-up finished
  }
  void TearDown() override {
    // The window goes before the test machine, and the messages it leaves are drained so that the
    // next test starts with an empty queue.
    window_.reset();
    Pump();
  }
  gdi::Rect Rect() const { return user::GetWindowRect(window_->Handle()); }
  void Resize(gdi::Rect r) { user::MoveWindow(window_->Handle(), r); }

  testing::TestMachine machine_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowSize, SnapsBackButAcceptsMaximisedAndMinimised) {
  Open(640, 480);
  // 640 by 415, with the left and top edges one pixel off the screen.
  const gdi::Rect standard{-1, -1, 639, 414};
  Resize({100, 100, 500, 400});
  EXPECT_EQ(Rect(), standard);
  Resize({-1, -1, 639, 300});  // only the height dragged inwards
  EXPECT_EQ(Rect(), standard);
  user::ShowWindow(window_->Handle(), user::kShowMaximized);
  EXPECT_TRUE(user::IsZoomed(window_->Handle()));
  EXPECT_GE(Rect().Width(), 640);
  user::ShowWindow(window_->Handle(), user::kShowMinimized);
  EXPECT_TRUE(user::IsIconic(window_->Handle()));
}

TEST_F(MainWindowSize, IgnoresSizesWhileStartingUp) {
  Open(640, 480);
  Program().leftPanel.count = -10;
  Resize({100, 100, 500, 400});
  EXPECT_EQ(Rect(), (gdi::Rect{100, 100, 500, 400}));
}

TEST_F(MainWindowSize, AScreen1024WideAlwaysEndsAtTheSamePlace) {
  Open(1024, 768);
  for (gdi::Rect r : {gdi::Rect{0, 0, 300, 200}, gdi::Rect{0, 0, 1024, 768}}) {
    Resize(r);
    // One request is smaller and the other larger than 810 by 601; both end at the same rectangle.
    EXPECT_EQ(Rect(), (gdi::Rect{111, 71, 111 + 810, 71 + 601}));
  }
}

// As the shell the window gets "isshell", whose bar holds the Windows applications itself.
TEST_F(MainWindowSize, TakesTheShellMenuInShellMode) {
  for (const bool shell : {false, true}) {
    SCOPED_TRACE(shell);
    // Set before Open, because the menu is chosen when the window is created.
    Program().shellMode = shell;
    Open(640, 480);
    const user::Menu* menu = user::GetMenu(window_->Handle());
    ASSERT_NE(menu, nullptr);
    // The seventh entry is the applications popup at index 4; in "generic" it sits inside the
    // options menu, and index 4 is the &Menü... command.
    ASSERT_EQ(menu->items.size(), shell ? 7u : 6u);
    EXPECT_EQ(menu->items[4].text == "Win-&Anwendungen", shell);
    window_.reset();
    Pump();
  }
  // The program state is shared between tests, so the mode is put back.
  Program().shellMode = false;
}

// Only the length of the value counts: progman.exe and ABCDEFGH.IJ both have 11 characters,
// WTNDR.EXE has 9 and the full path 22. A missing entry counts as the Program Manager.
TEST(ShellMode, AnyValueOfElevenCharactersIsTheProgramManager) {
  testing::TestMachine machine;
  const struct {
    const char* systemIni;
    bool shell;
  } cases[] = {
      {"[boot]\r\nshell=progman.exe\r\n", false},
      {"[boot]\r\nshell=ABCDEFGH.IJ\r\n", false},
      {"[boot]\r\n", false},
      {"[boot]\r\nshell=WTNDR.EXE\r\n", true},
      {"[boot]\r\nshell=C:\\WINDOWS\\PROGMAN.EXE\r\n", true},
  };
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(machine.Host('C', "WINDOWS/SYSTEM.INI"), std::ios::binary) << c.systemIni;
    EXPECT_EQ(SystemIniNamesOtherShell(), c.shell) << c.systemIni;
  }
}

}  // namespace
}  // namespace wtndr
