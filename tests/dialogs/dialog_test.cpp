/*
 * Drives dialogs through keys and script actions and checks focus, commands, results and the
 * transcript. A test first queues its steps with Then and afterwards opens the dialog; the modal
 * call blocks, and its loop runs one step whenever it waits for input. What a step does is
 * therefore visible in the next step, not in the same one. The last step must end the dialog,
 * since a loop that runs out of steps fails the test. Most tests share one template and a
 * procedure that leaves commands unhandled, so buttons 1 and 2 close the box with their id.
 */
#include "tests/dialogs/fixture.h"

namespace tandor::user::testing {
namespace {

// The single static template is rebuilt on each call, so the returned reference outlives the call
// but changes its style with the next one.
const DialogTemplate& TestBox(std::uint32_t style = kDialogCaption | kDialogSystemMenu) {
  static DialogTemplate d;
  // The kGroup on the static after 104 ends the radio group there, which the arrow key test relies
  // on. Button 200 is a tab stop but disabled, so it must be passed over by Tab and by its
  // mnemonic.
  d = {"TESTBOX", "Test", {10, 10, 200, 120}, style, {
      Static(-1, "&Name:", {5, 5, 40, 10}),
      Edit(101, {50, 5, 100, 12}, kTabStop | kAutoScroll | kUpperCase, 8),
      AutoCheckBox(102, "&Dateien", {5, 20, 80, 12}, kTabStop | kGroup),
      AutoRadio(103, "&Links", {5, 35, 60, 12}, kTabStop | kGroup),
      AutoRadio(104, "&Rechts", {5, 47, 60, 12}),
      Static(-1, "kein Halt", {5, 60, 60, 10}, kGroup),
      Button(1, "&O", {5, 90, 50, 20}, kTabStop | kGroup | kDefault),
      Button(2, "&A", {60, 90, 50, 20}),
      Button(998, "&H", {115, 90, 50, 20}),
      Button(200, "&Zusatz", {170, 90, 28, 20}, kTabStop | kDisabled),
  }};
  return d;
}

// Static controls share the id -1, so the answer is unambiguous just for the controls that can be
// told apart by id.
int FocusId() { return GetControlId(GetFocus()); }

// Runs TESTBOX; its procedure records the commands it sees and leaves them unhandled.
struct TestBoxRun {
  std::vector<int> commands;
  LResult result = 0;
  // The procedure holds a pointer to this object, which is fine even for a temporary, because
  // DialogBox returns only when the dialog is over.
  LResult operator()(WindowHandle owner) {
    return DialogBox(TestBox(), owner, [this](WindowHandle, MessageId id, WParam w, LParam l) {
      // Other notifications, such as those an edit may send, are filtered out, so the list holds
      // button presses alone. Enter and Escape show up too, as clicks on the buttons they stand
      // for.
      if (id == msg::kCommand && CommandNotification(l) == notify::kClicked) commands.push_back(CommandId(w));
      return false;
    });
  }
};

TEST_F(DialogTest, TabGoesRoundTheTabStopsBothWays) {
  std::vector<int> order;
  // Each step notes the focus before pressing its key, so a move shows up in the step after it.
  // Six Tabs lead from 101 over 102, 103, 1, 2 and 998 back to 101, and Shift+Tab from there goes
  // to 998. Radio 104 has no tab stop and 200 is disabled, so neither appears.
  for (int i = 0; i < 6; ++i) Then([&] { order.push_back(FocusId()); Key(key::kTab); });
  Then([&] { order.push_back(FocusId()); Key(key::kTab, true); });
  Then([&] { order.push_back(FocusId()); Key(key::kEscape); });
  EXPECT_EQ(TestBoxRun()(main), 2);
  EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 1, 2, 998, 101, 998}));
}

TEST_F(DialogTest, EnterPressesTheFocusedButtonElseTheDefault) {
  struct Case {
    // Just the number of entries counts; the values are not read.
    std::vector<int> tabs;  // Tab presses before Enter
    std::vector<int> commands;
    LResult result;
  } cases[] = {{{}, {1}, 1}, {{1, 1, 1, 1, 1}, {998, 2}, 2}, {{1, 1, 1, 1}, {2}, 2}};
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.tabs.size(); ++i) Then([] { Key(key::kTab); });
    Then([] { Key(key::kEnter); });
    // Button 998 does not end the dialog, so Escape must follow, which adds command 2 and gives
    // the result 2.
    if (c.commands.front() == 998) Then([] { Key(key::kEscape); });
    TestBoxRun run;
    EXPECT_EQ(run(main), c.result);
    EXPECT_EQ(run.commands, c.commands);
  }
}

TEST_F(DialogTest, MnemonicsPressTheirControlAndLettersTypeInEdits) {
  WindowHandle dialog;
  // The steps capture the handle by reference: this first one fills it in once the dialog is open,
  // and the later ones use it.
  Then([&] {
    dialog = GetActiveWindow();
    Type("n");  // the focus is in the edit: a letter is typed, not a mnemonic
  });
  Then([&] {
    EXPECT_EQ(GetDlgItemText(dialog, 101), "N");
    Key(key::Letter('D'), false, true);
  });
  Then([&] {
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), 1);
    EXPECT_EQ(FocusId(), 102);
    Type("r");  // a letter alone outside an edit is a mnemonic
  });
  Then([&] {
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), 1);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 103), 0);
    Key(key::Letter('N'), false, true);  // a static's mnemonic focuses the control after it
  });
  Then([&] {
    EXPECT_EQ(FocusId(), 101);
    Type("z");  // disabled button 200 has "&Zusatz" but is not pressed; z is typed
  });
  Then([&] {
    // The field holds "Z" and not "NZ": coming in by the mnemonic leaves the old text to be
    // replaced by what is typed.
    EXPECT_EQ(GetDlgItemText(dialog, 101), "Z");
    Key(key::Letter('A'), false, true);
  });
  TestBoxRun run;
  EXPECT_EQ(run(main), 2);
  // The check box and the radio button report their mnemonics as clicks. Typed letters and the
  // static's mnemonic, which just moves the focus, add nothing.
  EXPECT_EQ(run.commands, (std::vector<int>{102, 104, 2}));
}

TEST_F(DialogTest, ArrowsGoRoundTheRadioGroupAndCheckAutoRadios) {
  WindowHandle dialog;
  Then([&] {
    dialog = GetActiveWindow();
    Key(key::Letter('L'), false, true);
  });
  // This is a step of its own so that Alt+L has been handled and the focus is on 103 before the
  // arrow arrives.
  Then([&] { Key(key::kDown); });
  Then([&] {
    EXPECT_EQ(FocusId(), 104);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 103), 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), 1);
    Key(key::kDown);  // the static after 104 starts another group: round to 103
  });
  Then([&] {
    EXPECT_EQ(FocusId(), 103);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 103), 1);
    Key(key::kEscape);
  });
  EXPECT_EQ(TestBoxRun()(main), 2);
}

TEST_F(DialogTest, ModalDialogDisablesItsOwnerAndAnswersTheResult) {
  bool ownerEnabled = true;
  Then([&] {
    // The owner is enabled again by the time DialogBox returns, so its state has to be read while
    // the dialog is open.
    ownerEnabled = IsWindowEnabled(main);
    EXPECT_EQ(automation::TopModalDialog()->Name(), "TESTBOX");
    Top().Dump();
    EXPECT_TRUE(Top().SetText(101, "c:\\ziel\\lang"));
    EXPECT_TRUE(Top().Check(102, true));
    EXPECT_FALSE(Top().PushButton(200));  // disabled
    EXPECT_FALSE(Top().SetText(102, "x"));
    EXPECT_TRUE(Top().PushButton(1));
  });
  std::string typed;
  LResult result = DialogBox(TestBox(), main, [&](WindowHandle d, MessageId id, WParam w, LParam l) {
    if (id == msg::kInitDialog) {
      EXPECT_EQ(l, 77);
      // On kInitDialog, w carries the control that is to get the focus: the edit, since the static
      // before it is no tab stop. The value 77 given to DialogBox arrives in l.
      EXPECT_EQ(GetControlId(WindowHandle{static_cast<std::uint32_t>(w)}), 101);
      SetDlgItemText(d, 101, "ALT");
    }
    // The text is fetched while the dialog still exists. The limit of 5 characters cuts the
    // upper-cased path to "C:\ZI".
    if (id == msg::kCommand && CommandId(w) == 1) typed = GetDlgItemText(d, 101, 5);
    return false;
  }, 77);
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(typed, "C:\\ZI");
  EXPECT_EQ(automation::TopDialog(), nullptr);
  // The dump was taken before the script's changes, so it shows "ALT" from kInitDialog and
  // unchecked boxes. Setting texts in this modal dialog leaves no text lines, unlike in the
  // modeless one.
  EXPECT_EQ(Transcript(),
            "dialog TESTBOX owner=main\n"
            "dialog TESTBOX \"Test\"\n"
            "control -1 static \"&Name:\"\n"
            "control 101 edit \"ALT\"\n"
            "control 102 check \"&Dateien\" checked=0\n"
            "control 103 radio \"&Links\" checked=0\n"
            "control 104 radio \"&Rechts\" checked=0\n"
            "control -1 static \"kein Halt\"\n"
            "control 1 default \"&O\"\n"
            "control 2 button \"&A\"\n"
            "control 998 button \"&H\"\n"
            "control 200 button \"&Zusatz\"\n"
            "dialog-end TESTBOX 1\n");
}

TEST_F(DialogTest, ModelessDialogRecordsItsTextsAndSystemModalHoldsTheRest) {
  for (bool systemModal : {false, true}) {
    WindowHandle d = CreateDialog(TestBox(systemModal ? kDialogCaption | kDialogSystemModal : std::uint32_t{kDialogCaption}), main);
    ASSERT_TRUE(IsDialog(d));
    // A system modal dialog disables the main window although CreateDialog returns at once. It
    // still does not count as a modal dialog for TopModalDialog.
    EXPECT_EQ(IsWindowEnabled(main), !systemModal);
    EXPECT_EQ(automation::TopModalDialog(), nullptr);
    SetDlgItemText(d, 101, "eins");
    SetDlgItemText(d, 101, "eins");  // unchanged: no line
    DestroyWindow(d);
    EXPECT_TRUE(IsWindowEnabled(main));
  }
  // DestroyWindow ends the dialog without a result, which is recorded as 0. Both passes write the
  // same lines, so the style leaves no trace in them.
  std::string once = "dialog TESTBOX owner=main\ntext TESTBOX 101 \"eins\"\ndialog-end TESTBOX 0\n";
  EXPECT_EQ(Transcript(), once + once);
}

TEST_F(DialogTest, MissingTemplateShowsNothing) {
  // No steps are queued: a missing template must return before any loop waits for input, or
  // FeedNext would report a failure.
  EXPECT_EQ(DialogBox("GIBTESNICHT", main), -1);
  EXPECT_FALSE(CreateDialog("GIBTESNICHT", main));
  EXPECT_EQ(Transcript(), "");
}

}  // namespace
}  // namespace tandor::user::testing
