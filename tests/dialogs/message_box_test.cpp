/*
 * Checks which button sets a message box shows, what it answers, how it treats its owner and how
 * its text is broken into lines. The boxes are modal, so the keys and script actions are queued
 * before the call and run from inside the box's loop. Answers are the ids of the buttons, and the
 * transcript is compared with what the box recorded about itself.
 */
#include "platform/user/dialogs/message_box.h"

#include "tests/dialogs/fixture.h"

namespace tandor::user::testing {
namespace {

using MessageBoxTest = DialogTest;

TEST_F(MessageBoxTest, EveryButtonSetAnswersEnterEscapeAndClicks) {
  struct Case {
    unsigned style;
    std::string buttons;  // the dump's button lines
    // Without a Cancel button Escape does nothing, except in a box with OK alone, where it answers
    // 1.
    int enter, escape;    // escape 0: Escape does nothing
  } cases[] = {
      {0x00, "control 1 default \"OK\"\n", 1, 1},
      {0x01, "control 1 default \"OK\"\ncontrol 2 button \"Abbrechen\"\n", 1, 2},
      {0x101, "control 1 button \"OK\"\ncontrol 2 default \"Abbrechen\"\n", 2, 2},
      {0x03, "control 6 default \"&Ja\"\ncontrol 7 button \"&Nein\"\ncontrol 2 button \"Abbrechen\"\n", 6, 2},
      {0x04, "control 6 default \"&Ja\"\ncontrol 7 button \"&Nein\"\n", 6, 0},
      {0x104, "control 6 button \"&Ja\"\ncontrol 7 default \"&Nein\"\n", 7, 0},
      {0x05, "control 4 default \"&Wiederholen\"\ncontrol 2 button \"Abbrechen\"\n", 4, 2},
  };
  for (const Case& c : cases) {
    Then([&] {
      // The transcript grows over all cases, so its length before the dump is noted and just the
      // part after it is compared.
      std::size_t before = Transcript().size();
      Top().Dump();
      EXPECT_EQ(Transcript().substr(before), "msgbox \"Titel\" \"Text\"\n" + c.buttons) << c.style;
      Key(key::kEnter);
    });
    EXPECT_EQ(MessageBox(main, "Text", "Titel", c.style), c.enter);
    Then([] { Key(key::kEscape); });
    // Escape leaves a Yes/No box open, so another step has to close it with No (7); otherwise the
    // loop would run out of steps.
    if (!c.escape) Then([this] { EXPECT_TRUE(Top().PushButton(7)); });
    EXPECT_EQ(MessageBox(main, "Text", "Titel", c.style), c.escape ? c.escape : 7);
  }
}

TEST_F(MessageBoxTest, BoxIsModalToItsOwnerAndRecordsItself) {
  bool ownerEnabled = true;
  Then([&] {
    ownerEnabled = IsWindowEnabled(main);
    EXPECT_EQ(automation::TopModalDialog()->Name(), "msgbox");
    EXPECT_FALSE(Top().PushButton(1));  // a Yes/No box has no OK
    EXPECT_TRUE(Top().PushButton(6));
  });
  // 0x34 is Yes/No (4) with the exclamation icon (0x30), so the ids to push are 6 and 7.
  EXPECT_EQ(StyledMessageBox(main, "\rIch kann das Auswahlmuster so nicht bearbeiten.", "falscher Fehler", 0x34), 6);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(main));
  Then([] { Key(key::Letter('O'), false, true); });  // the mnemonic of the styled OK
  EXPECT_EQ(StyledMessageBox({}, "Ohne Besitzer", "Hinweis", 0x40), 1);
  // The carriage return in the text is written out as \r, which keeps the record of a box on one
  // line.
  EXPECT_EQ(Transcript(),
            "msgbox \"falscher Fehler\" \"\\rIch kann das Auswahlmuster so nicht bearbeiten.\" style=0x0034 "
            "kind=styled owner=main\n"
            "msgbox-end 6\n"
            "msgbox \"Hinweis\" \"Ohne Besitzer\" style=0x0040 kind=styled owner=none\n"
            "msgbox-end 1\n");
}

TEST_F(MessageBoxTest, TextLinesBreakAtReturnsAndKeepAnEmptyFirstLine) {
  const gdi::Font& font = gdi::SystemFont();
  using internal::look::Wrap;
  // Each \r ends a line, even an empty one, whereas \r\n in the next case counts as a single
  // break.
  EXPECT_EQ(Wrap(font, "\reins\r\rzwei", 500), (std::vector<std::string>{"", "eins", "", "zwei"}));
  EXPECT_EQ(Wrap(font, "a\r\nb", 500), (std::vector<std::string>{"a", "b"}));
  // One pixel less than "kurze Worte" needs: the first two words still fit on a line, the last
  // goes to the next, and the space at the break is dropped.
  std::vector<std::string> narrow = Wrap(font, "drei kurze Worte", font.TextWidth("kurze Worte") - 1);
  EXPECT_EQ(narrow, (std::vector<std::string>{"drei kurze", "Worte"}));
}

}  // namespace
}  // namespace tandor::user::testing
