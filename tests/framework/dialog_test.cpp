/*
 * Opens dialogs from a registered template on a headless display, both modal and modeless, and
 * checks their results and the order of their hooks. The test dialog plays its own user: during
 * setup it posts the commands that a person would cause, and the dialog's loop handles them
 * afterwards. What the controls held is copied when the window is destroyed, so tests can look at
 * it after the dialog has closed. Other tests cover a missing template and a control id that the
 * template lacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/gdi/font.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/message_loop.h"

namespace tandor::framework {
namespace {

// Check box 101, edit 102, list 103; the buttons OK and Abbruch.
void RegisterOptionsBox() {
  user::RegisterDialogTemplate({"OPTIONSBOX", "Optionen", {20, 20, 160, 120}, user::kDialogCaption, {
      user::AutoCheckBox(101, "&Bestätigen", {8, 6, 100, 12}),
      user::Edit(102, {8, 22, 100, 12}),
      user::ListBox(103, {8, 38, 100, 40}),
      user::Button(1, "&OK", {8, 90, 40, 20}, user::kDefault | user::kTabStop),
      user::Button(2, "&Abbruch", {60, 90, 40, 20}),
  }});
}

// Sets its controls up, then answers the command it is given as if a person pressed it.
class OptionsBox : public Dialog {
 public:
  OptionsBox(int press, bool mayClose)
      : Dialog(nullptr, "optionsbox"), check(this, 101), edit(this, 102), list(this, 103), press_(press),
        mayClose_(mayClose) {
    // Only the list has a row; OK (1) and Abbruch (2) are left to Dialog itself. The lower-case
    // name above still finds OPTIONSBOX.
    Commands(this, {{103, &OptionsBox::ListNotified}});
  }
  bool CanClose() override {
    seen.push_back("close query");
    return mayClose_;
  }
  CheckBox check;
  Edit edit;
  ListBox list;
  std::vector<std::string> seen;
  // No check state is -1, so a value of 2 later proves that Destroyed ran and could still read the
  // control.
  int checkAtEnd = -1;
  std::string textAtEnd;

 protected:
  void SetupWindow() override {
    check.SetCheck(2);
    edit.SetText("C:\\TEXTE");
    list.Add("eins");
    list.Add("zwei");
    list.Select(1);
    seen.push_back("setup");
    // Posted, not sent, so that these wait until setup is done. If OK is going to be refused, a
    // Cancel is queued behind it, or Execute would never return.
    user::PostMessage(Handle(), user::msg::kCommand, user::CommandWParam(103), 0);
    user::PostMessage(Handle(), user::msg::kCommand, user::CommandWParam(press_), 0);
    if (!mayClose_) user::PostMessage(Handle(), user::msg::kCommand, user::CommandWParam(2), 0);
  }
  void Destroyed() override {
    checkAtEnd = check.GetCheck();
    textAtEnd = edit.Text();
  }

 private:
  void ListNotified() { seen.push_back("list " + list.ItemText(list.Selection())); }
  int press_;
  bool mayClose_;
};

class Dialogs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display::Open("headless", 640, 480);
    gdi::SetSystemFontHeight(16);
    RegisterOptionsBox();
  }
};

TEST_F(Dialogs, ModalDialogAttachesControlsRunsItsTableAndAnswersTheResult) {
  struct Case {
    int press;
    bool mayClose;
    int result;
    std::vector<std::string> seen;
  };
  // Cancel closes without a close query, so the third case asks once, for the refused OK, and then
  // ends with 2.
  const Case cases[] = {
      {1, true, 1, {"setup", "list zwei", "close query"}},
      {2, true, 2, {"setup", "list zwei"}},
      {1, false, 2, {"setup", "list zwei", "close query"}},  // OK refused, then Cancel
  };
  for (const Case& c : cases) {
    OptionsBox box(c.press, c.mayClose);
    EXPECT_EQ(box.Execute(), c.result);
    EXPECT_EQ(box.seen, c.seen);
    EXPECT_EQ(box.checkAtEnd, 2);
    EXPECT_EQ(box.textAtEnd, "C:\\TEXTE");
    EXPECT_FALSE(box.Handle());
  }
}

// Bound to edit 104, which the template lacks: every call on it would do nothing.
class MistypedBox : public Dialog {
 public:
  MistypedBox() : Dialog(nullptr, "OPTIONSBOX"), check(this, 101), mistyped(this, 104) {}
  CheckBox check;
  Edit mistyped;
};

// As in a program, which catches nothing of the kind: the fault ends it with its message.
void AsInAProgram(void (*open)(MistypedBox&)) noexcept {
  // An exception leaving a noexcept function calls std::terminate, which gives the death tests a
  // process that dies.
  MistypedBox box;
  open(box);
}

TEST_F(Dialogs, ControlIdTheTemplateLacksStopsTheProgramNamingDialogAndId) {
  // This style starts the test program afresh for the child instead of carrying on from a bare
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* message = "dialog OPTIONSBOX: the template has no control 104";
  EXPECT_DEATH(AsInAProgram([](MistypedBox& box) { box.Execute(); }), message);
  EXPECT_DEATH(AsInAProgram([](MistypedBox& box) { box.Create(); }), message);
}

TEST_F(Dialogs, MissingResourceHasADefinedAnswer) {
  Dialog missing(nullptr, "GIBTSNICHT");
  EXPECT_EQ(missing.Execute(), -1);
  EXPECT_FALSE(missing.Create());
}

TEST_F(Dialogs, ModelessDialogLivesBesideTheLoopAndCloses) {
  OptionsBox box(0, true);
  ASSERT_TRUE(box.Create());
  EXPECT_TRUE(user::IsWindowVisible(box.Handle()));
  EXPECT_EQ(box.check.GetCheck(), 2);
  // Returns after the window is destroyed: Destroyed has already filled textAtEnd below.
  EXPECT_TRUE(box.CloseWindow());
  EXPECT_FALSE(box.Handle());
  EXPECT_EQ(box.textAtEnd, "C:\\TEXTE");
}

TEST_F(Dialogs, ModelessDialogObjectMayGoBeforeItsWindow) {
  user::WindowHandle window;
  {
    OptionsBox box(0, true);
    ASSERT_TRUE(box.Create());
    window = box.Handle();
  }
  EXPECT_FALSE(user::IsWindow(window));
  // Commands posted during setup may still be queued for the window that is gone; handling them
  // must do no harm.
  while (user::PumpOneMessage()) {
  }
}

}  // namespace
}  // namespace tandor::framework
