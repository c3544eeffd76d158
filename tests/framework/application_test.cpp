/*
 * Runs a small application on a headless display and checks the order in which the framework calls
 * its hooks. The window and the application append a line to one shared log at each hook, and the
 * tests compare that log with the expected sequence. Messages are posted after Start and wait in
 * the queue until Run handles them, so a test lays out its whole script beforehand. The script has
 * to end with a close that is allowed, or Run would not return.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/gdi/font.h"
#include "platform/user/keys.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"

namespace tandor::framework {
namespace {

std::vector<std::string> happened;

class TestWindow : public Window {
 public:
  TestWindow() : Window(nullptr, "Testfenster"), button_(this, 905, "", {10, 10, 60, 30}) {
    Attr().rect = {0, 0, 640, 480};
    // Two ids may share a method, and a method may take the CommandEvent or leave it out; an id
    // given twice is refused.
    Commands(this, {
        {1005, &TestWindow::Copy},
        {905, &TestWindow::Copy},
        {1020, &TestWindow::Mark},
        {50, &TestWindow::AllowClosing},
    });
  }
  // Refuses until command 50 has been handled, so that command has to come before the kClose meant
  // to end Run.
  bool CanClose() override {
    happened.push_back(mayClose_ ? "close query: yes" : "close query: no");
    return mayClose_;
  }
  Button button_;

 protected:
  void SetupWindow() override { happened.push_back("setup, button made: " + std::to_string(button_.Handle() != user::WindowHandle{})); }
  void DefaultCommand(const CommandEvent& e) override { happened.push_back("other " + std::to_string(e.id)); }
  void Destroyed() override { happened.push_back("destroyed"); }

 private:
  void Copy() { happened.push_back("copy"); }
  void Mark(const CommandEvent& e) { happened.push_back("mark " + std::to_string(e.notification)); }
  void AllowClosing() { mayClose_ = true; }
  bool mayClose_ = false;
};

class TestApplication : public Application {
 public:
  TestApplication() : Application("myprogram") {}
  ~TestApplication() override { happened.push_back("application gone"); }

 protected:
  void InitInstance() override {
    happened.push_back("instance");
    // The base call makes and sets up the main window: its log lines fall between "instance" and
    // "accelerators".
    Application::InitInstance();
    happened.push_back(std::string("accelerators: ") + (LoadAccelerators("testtasten") ? "yes" : "no"));
  }
  void InitMainWindow() override {
    happened.push_back("main window");
    SetMainWindow(std::make_unique<TestWindow>());
  }
};

class Framework : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display::Open("headless", 640, 480);
    gdi::SetSystemFontHeight(16);
    user::RegisterAccelerators("testtasten", {{user::key::Function(5), 1005}, {user::key::kSpace, 1020}});
  }
  // Also drops the "application gone" that the previous test's application logs when its fixture
  // is destroyed.
  void SetUp() override { happened.clear(); }
  // Needs a successful Start and a window still open, as MainWindow() is null after closing.
  void Post(user::MessageId id, int command = 0) {
    user::PostMessage(app.MainWindow()->Handle(), id, user::CommandWParam(command), 0);
  }
  void PostKey(int key) {
    user::PostMessage(app.MainWindow()->Handle(), user::msg::kKeyDown, static_cast<user::WParam>(key), 1);
  }
  TestApplication app;
};

TEST_F(Framework, StartMakesAndShowsTheMainWindowThenRunEndsWhenItIsClosed) {
  ASSERT_TRUE(app.Start());
  user::WindowHandle main = app.MainWindow()->Handle();
  EXPECT_TRUE(user::IsWindowVisible(main));
  EXPECT_EQ(user::GetMainWindow(), main);
  EXPECT_EQ(Window::FromHandle(main), app.MainWindow());
  EXPECT_EQ(happened, (std::vector<std::string>{"instance", "main window", "setup, button made: 1", "accelerators: yes"}));
  happened.clear();
  Post(user::msg::kClose);     // refused
  Post(user::msg::kCommand, 50);
  Post(user::msg::kClose);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_FALSE(user::IsWindow(main));
  EXPECT_EQ(app.MainWindow(), nullptr);
  EXPECT_EQ(happened, (std::vector<std::string>{"close query: no", "close query: yes", "destroyed"}));
}

TEST_F(Framework, CommandsOfMenusKeysAndButtonsReachTheirTableRows) {
  ASSERT_TRUE(app.Start());
  happened.clear();
  Post(user::msg::kCommand, 1005);  // a menu's, or a script's `command`
  PostKey(user::key::Function(5));  // the accelerator table's
  // A button's command carries the button's handle in the second parameter. The cast holds because
  // InitMainWindow installs a TestWindow.
  user::PostMessage(app.MainWindow()->Handle(), user::msg::kCommand, user::CommandWParam(905),
                    user::CommandLParam(static_cast<TestWindow*>(app.MainWindow())->button_.Handle(), 0));
  PostKey(user::key::kSpace);
  Post(user::msg::kCommand, 777);
  Post(user::msg::kCommand, 50);
  Post(user::msg::kClose);
  EXPECT_EQ(app.Run(), 0);
  // 1005, F5 and the button give the three copies. Space arrives with notification 1, the mark of
  // an accelerator. 777 has no row and goes to DefaultCommand; 50 logs nothing.
  EXPECT_EQ(happened, (std::vector<std::string>{"copy", "copy", "copy", "mark 1", "other 777", "close query: yes",
                                                "destroyed"}));
}

TEST_F(Framework, EndOfSessionAsksTheCloseQuery) {
  ASSERT_TRUE(app.Start());
  user::WindowHandle main = app.MainWindow()->Handle();
  // SendMessage answers at once, without Run. The query only asks: the window stays open and still
  // needs its kClose.
  EXPECT_EQ(user::SendMessage(main, user::msg::kQueryEndSession), 0);
  user::SendMessage(main, user::msg::kCommand, user::CommandWParam(50));
  EXPECT_EQ(user::SendMessage(main, user::msg::kQueryEndSession), 1);
  Post(user::msg::kClose);
  EXPECT_EQ(app.Run(), 0);
}

TEST(CommandTable, AnIdGivenTwiceIsAFaultOfTheProgram) {
  struct Twice : Window {
    // Both rows name the same method, and the repeated id is refused all the same.
    Twice() : Window(nullptr, "") { Commands(this, {{1, &Twice::Nothing}, {1, &Twice::Nothing}}); }
    void Nothing() {}
  };
  EXPECT_THROW(Twice(), std::invalid_argument);
}

}  // namespace
}  // namespace tandor::framework
