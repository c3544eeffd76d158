#include "tests/dialogs/fixture.h"

namespace tandor::user::testing {
namespace {

// A modeless dialog whose commands are kept; keys and clicks are pumped, never waited for.
class ControlsTest : public DialogTest {
 protected:
  void Show(std::vector<ControlTemplate> controls) {
    DialogTemplate d{"CTRLBOX", "Steuerelemente", {10, 10, 220, 160}, kDialogCaption, std::move(controls)};
    dialog = CreateDialog(d, main, [this](WindowHandle, MessageId id, WParam w, LParam l) {
      if (id == msg::kCommand) notes.push_back({CommandId(w), CommandNotification(l)});
      return id == msg::kCommand;
    });
    ASSERT_TRUE(dialog);
    Pump();
  }
  void TearDown() override {
    DestroyWindow(dialog);
    DialogTest::TearDown();
  }
  WindowHandle Item(int id) { return GetDlgItem(dialog, id); }

  WindowHandle dialog;
  std::vector<std::pair<int, int>> notes;  // id, notification
};

TEST_F(ControlsTest, CheckStatesAreKeptAsSetAndAutoButtonsFollowClicks) {
  Show({AutoCheckBox(10, "&Auto", {5, 5, 60, 12}), CheckBox(11, "&Hand", {5, 18, 60, 12}),
        AutoRadio(20, "a", {5, 31, 60, 12}, kGroup), AutoRadio(21, "b", {5, 44, 60, 12}),
        AutoRadio(30, "c", {5, 57, 60, 12}, kGroup), AutoRadio(31, "d", {5, 70, 60, 12})});
  SetCheck(Item(10), 2);
  SetCheck(Item(11), 2);
  EXPECT_EQ(GetCheck(Item(10)), 2);
  ClickButton(Item(10));
  EXPECT_EQ(GetCheck(Item(10)), 0);
  ClickOn(Item(10));  // a real click: press and release over it
  Pump();
  EXPECT_EQ(GetCheck(Item(10)), 1);
  ClickButton(Item(11));  // not auto: the program decides
  EXPECT_EQ(GetCheck(Item(11)), 2);
  CheckRadioButton(dialog, 30, 31, 31);
  ClickButton(Item(20));
  ClickButton(Item(21));
  EXPECT_EQ(GetCheck(Item(20)), 0);
  EXPECT_EQ(GetCheck(Item(21)), 1);
  EXPECT_EQ(GetCheck(Item(31)), 1);  // another group
  EXPECT_EQ(notes, (std::vector<std::pair<int, int>>{{10, 0}, {10, 0}, {11, 0}, {20, 0}, {21, 0}}));
}

TEST_F(ControlsTest, EditTypingKeepsStyleLimitAndCaret) {
  Show({Edit(40, {5, 5, 200, 12}, kTabStop | kAutoScroll | kUpperCase, 6), Edit(41, {5, 20, 30, 12}, kTabStop),
        Edit(42, {5, 35, 30, 12}, kTabStop | kAutoScroll)});
  struct Case {
    std::function<void()> act;
    std::string text;
    int selStart, selEnd;
  } cases[] = {
      {[] { Type("ab"); }, "AB", 2, 2},
      {[] { Type("cdefgh"); }, "ABCDEF", 6, 6},  // the limit
      {[] { Key(key::kHome); Key(key::kRight); Key(key::kDelete); }, "ACDEF", 1, 1},
      {[] { Key(key::kEnd); Key(key::kBackspace); }, "ACDE", 4, 4},
      {[] { Key(key::kLeft, true); Key(key::kLeft, true); }, "ACDE", 2, 4},
      {[] { Type("ü✓z"); }, "ACÜZ", 4, 4},  // ✓ is not in the ANSI set: refused
      {[] { Key(key::kHome, true); Key(key::kDelete); }, "", 0, 0},
  };
  SetFocus(Item(40));
  for (const Case& c : cases) {
    c.act();
    Pump();
    int start, end;
    GetSelection(Item(40), start, end);
    EXPECT_EQ(text::AnsiToUtf8(GetWindowText(Item(40))), c.text);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.selStart, c.selEnd)) << c.text;
  }
  SetWindowText(Item(40), "PROGRAMMTEXT");  // a program's text may pass the limit
  EXPECT_EQ(GetWindowText(Item(40)), "PROGRAMMTEXT");
  TypeText(Item(40), "c:\\ziel\\weiter");  // as if typed: style and limit
  EXPECT_EQ(GetWindowText(Item(40)), "C:\\ZIE");
  // Without horizontal scrolling typing stops at the right edge; with it, it goes on.
  for (int id : {41, 42}) {
    SetFocus(Item(id));
    Type("breiter als das feld");
    Pump();
  }
  EXPECT_LT(GetWindowText(Item(41)).size(), GetWindowText(Item(42)).size());
  EXPECT_EQ(GetWindowText(Item(42)), "breiter als das feld");
  int changes = 0;
  for (auto [id, code] : notes) changes += id == 40 && code == notify::kChange;
  EXPECT_EQ(changes, 12);  // one per typed change, none for refused keys or the program's text
}

TEST_F(ControlsTest, ListBoxesSortSelectScrollAndReportDoubleClicks) {
  Show({ListBox(50, {5, 5, 100, 30}, kTabStop | kNotify | kSorted), ListBox(51, {110, 5, 100, 44}, kTabStop)});
  for (const char* name : {"Delta", "alpha", "Charlie", "bravo"}) {
    ListAdd(Item(50), name);
    ListAdd(Item(51), name);
  }
  EXPECT_EQ(ListText(Item(50), 0), "alpha");
  EXPECT_EQ(ListText(Item(50), 3), "Delta");
  EXPECT_EQ(ListText(Item(51), 0), "Delta");  // unsorted: as added
  EXPECT_EQ(ListFind(Item(50), "CHARLIE"), 2);
  SetFocus(Item(50));
  Key(key::kDown);
  Key(key::kEnd);
  Pump();
  EXPECT_EQ(ListSelection(Item(50)), 3);
  EXPECT_GT(ListTop(Item(50)), 0);  // scrolled to show the selection
  ListSetTop(Item(50), 0);
  gdi::Rect r = GetWindowRect(Item(50));
  Mouse({r.left + 10, r.top + 2 + 16 + 8}, true);  // the second row, twice
  Pump();
  EXPECT_EQ(ListSelection(Item(50)), 1);
  using N = std::vector<std::pair<int, int>>;
  EXPECT_EQ(notes, (N{{50, notify::kSelectionChange}, {50, notify::kSelectionChange},
                      {50, notify::kSelectionChange}, {50, notify::kDoubleClick}}));
  notes.clear();
  SetFocus(Item(51));
  Key(key::kDown);  // without the notify style: selected, not reported
  Pump();
  EXPECT_EQ(ListSelection(Item(51)), 0);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(ListDelete(Item(50), 0));
  EXPECT_EQ(ListSelection(Item(50)), 0);
  EXPECT_FALSE(ListDelete(Item(50), 9));
}

TEST_F(ControlsTest, ComboBoxDropsDownAndTakesTheChoice) {
  Show({ComboBox(60, {5, 5, 60, 60}), Button(1, "&O", {5, 100, 50, 20})});
  for (const char* drive : {"A", "C", "D"}) ListAdd(Item(60), drive);
  ListSelect(Item(60), 1);
  EXPECT_EQ(GetDlgItemText(dialog, 60), "C");
  ClickOn(Item(60));
  Pump();
  ASSERT_TRUE(DroppedDown(Item(60)));
  gdi::Rect field = GetWindowRect(Item(60));
  Mouse({field.left + 10, field.bottom + 2 + 2 * 16 + 8});  // the third row of the list below
  Pump();
  EXPECT_FALSE(DroppedDown(Item(60)));
  EXPECT_EQ(GetDlgItemText(dialog, 60), "D");
  SetFocus(Item(60));
  Key(key::kUp);
  Pump();
  EXPECT_EQ(ListSelection(Item(60)), 1);
  EXPECT_EQ(notes, (std::vector<std::pair<int, int>>{{60, notify::kSelectionChange}, {60, notify::kSelectionChange}}));
}

TEST_F(ControlsTest, DroppedListLiesOverEverythingBelowOrWhereThereIsRoomAbove) {
  struct Case {
    const char* what;
    int top, height;  // of the combo box with its list, dialog units
    bool below;
  } cases[] = {{"below, past the dialog's edge", 140, 60, true}, {"above, the screen ends below", 150, 100, false}};
  for (const Case& c : cases) {
    Show({ComboBox(60, {5, c.top, 60, c.height}), Button(1, "&O", {80, 5, 50, 20})});
    for (const char* drive : {"A", "B", "C", "D", "E", "F"}) ListAdd(Item(60), drive);
    ShowDropDown(Item(60), true);
    Pump();
    gdi::Rect field = GetWindowRect(Item(60)), box = GetWindowRect(dialog);
    WindowHandle list = WindowFromPoint({field.left + 5, c.below ? field.bottom + 5 : field.top - 5});
    ASSERT_EQ(GetClassName(list), kListBoxClass) << c.what;
    gdi::Rect drop = GetWindowRect(list);
    EXPECT_EQ(GetTopLevel(list), list) << c.what;
    EXPECT_EQ(c.below ? drop.top : drop.bottom, c.below ? field.bottom : field.top) << c.what;
    EXPECT_LE(drop.bottom, metrics::ScreenHeight()) << c.what;
    EXPECT_TRUE(!c.below || drop.bottom > box.bottom) << c.what;
    DestroyWindow(dialog);
    Pump();
  }
}

// A text static's new text repaints only where the pixels change, and the screen then is
// what a repaint of the whole dialog shows: over lines of every kind (left, centred, a
// mnemonic, broken into several lines, disabled), texts of every length, some changed
// twice before a paint, some seen between changes and some not, checked after chains of
// one to four changes.
TEST_F(ControlsTest, ChangedTextsRepaintOnlyTheirChangedPixelsAsAWholeRepaintWould) {
  Show({Static(30, "", {5, 5, 200, 10}, kCentered | kNoPrefix), Static(31, "", {5, 17, 200, 10}),
        Static(32, "&Ziel", {5, 29, 200, 10}, kCentered), Static(33, "", {5, 41, 90, 30}),
        Static(34, "", {100, 41, 100, 30}, kCentered)});
  auto shown = [] { return display::Current().Screen().pixels; };  // paints what waits for it
  auto repaintedWhole = [&] {
    InvalidateRect(dialog, nullptr, true);
    UpdateWindow(dialog);
    return shown();
  };
  repaintedWhole();
  // The path of a copy's next file changes one digit: only about that digit is painted.
  SetDlgItemText(dialog, 30, "C:\\SMALL\\TREE\\D000\\F0001.TXT");
  UpdateWindow(dialog);
  shown();
  SetDlgItemText(dialog, 30, "C:\\SMALL\\TREE\\D000\\F0002.TXT");
  gdi::Rect digit = GetUpdateRect(Item(30));
  EXPECT_FALSE(digit.Empty());
  EXPECT_LT(digit.Width(), GetClientRect(Item(30)).Width() / 4);
  UpdateWindow(dialog);
  std::vector<display::Pixel> changed = shown();
  EXPECT_EQ(changed, repaintedWhole());

  const std::string letters = "aefjlmWT0123456789.\\: &&&fjy\xC4\xD6\xDC\xE4\xF6\xFC\xDFgQ%";
  std::uint32_t seed = 12345;
  auto next = [&](std::uint32_t n) {
    seed = seed * 1103515245 + 12345;
    return (seed >> 16) % n;
  };
  auto someText = [&] {
    std::string text;
    for (std::uint32_t i = 0, n = next(40); i < n; ++i) text += letters[next(static_cast<std::uint32_t>(letters.size()))];
    return text;
  };
  // Another text than the line has, mostly the old one with a character replaced, put in
  // or taken out: a repaint of the whole shows nothing else then.
  auto change = [&](int id) {
    std::string text = GetDlgItemText(dialog, id);
    char c = letters[next(static_cast<std::uint32_t>(letters.size()))];
    std::size_t at = text.empty() ? 0 : next(static_cast<std::uint32_t>(text.size()));
    switch (text.empty() ? 0 : next(5)) {
      case 0: text = someText(); break;
      case 1: text.insert(at, 1, c); break;
      case 2: text.erase(at, 1); break;
      default: text[at] = c;
    }
    if (text == GetDlgItemText(dialog, id)) text += next(2) ? " " : "x";
    SetDlgItemText(dialog, id, text);
  };
  auto toggle = [&](int id) { EnableWindow(Item(id), !IsWindowEnabled(Item(id))); };
  for (int round = 0; round < 400; ++round) {
    for (std::uint32_t step = 0, steps = 1 + next(4); step < steps; ++step) {
      int id = 30 + static_cast<int>(next(5));
      bool toggled = next(15) == 0;
      if (toggled && next(2)) toggle(id), toggled = false;  // before the change
      change(id);
      if (next(3) == 0) change(id);  // changed again before a paint
      if (toggled) toggle(id);       // after it
      UpdateWindow(dialog);
      if (next(2)) shown();
    }
    std::vector<display::Pixel> changed = shown();
    ASSERT_EQ(changed, repaintedWhole()) << "round " << round;
  }
  // Disabled without a repaint, then a part painted again (a window above went away): the
  // line shows both colours, and its next text repaints it whole.
  EnableWindow(Item(30), true);
  SetDlgItemText(dialog, 30, "C:\\SMALL\\TREE\\D000\\F0003.TXT");
  UpdateWindow(dialog);
  EnableWindow(Item(30), false);
  gdi::Rect part{0, 0, GetClientRect(Item(30)).Width() / 2, 5};
  InvalidateRect(Item(30), &part, true);
  UpdateWindow(dialog);
  shown();
  SetDlgItemText(dialog, 30, "C:\\SMALL\\TREE\\D000\\F0004.TXT");
  UpdateWindow(dialog);
  std::vector<display::Pixel> repainted = shown();
  EXPECT_EQ(repainted, repaintedWhole());
}

// A static's paint waits for the screen's next use, and is made before anything drawn
// after it: a button over part of a line, drawn after the line changed, the dialog
// repainted whole while a line waits, and a window shown over the line while it changes
// leave the pixels of painting at once (which a static whose window procedure was
// replaced does).
TEST_F(ControlsTest, APaintPutOffUntilTheScreenIsUsedLeavesThePixelsOfPaintingAtOnce) {
  RegisterWindowClass({"cover", 0, nullptr, gdi::brushes::kBlack, "", ""});
  auto run = [&](bool atOnce) {
    Show({Static(30, "C:\\ALT.TXT", {5, 5, 200, 10}), Button(1, "&O", {60, 3, 30, 14}),
          Static(31, "1% bereits erledigt", {5, 17, 200, 10})});
    if (atOnce)
      for (int id : {30, 31}) SetWindowProc(Item(id), SetWindowProc(Item(id), {}));
    SetDlgItemText(dialog, 30, "C:\\NEU\\F0001.TXT");
    UpdateWindow(dialog);
    InvalidateRect(Item(1), nullptr, true);
    UpdateWindow(Item(1));
    SetDlgItemText(dialog, 31, "2% bereits erledigt");
    UpdateWindow(dialog);
    InvalidateRect(dialog, nullptr, true);
    UpdateWindow(dialog);
    std::vector<std::vector<display::Pixel>> seen{display::Current().Screen().pixels};
    gdi::Rect line = GetWindowRect(Item(31));
    WindowHandle cover = CreateWindow(
        {"cover", "", kStylePopup | kStyleVisible, {line.left + 40, line.top - 3, line.right + 10, line.bottom + 9}, dialog});
    UpdateWindow(cover);
    SetDlgItemText(dialog, 31, "50% bereits erledigt");
    UpdateWindow(dialog);
    seen.push_back(display::Current().Screen().pixels);
    DestroyWindow(cover);
    SetDlgItemText(dialog, 31, "100% bereits erledigt");
    UpdateWindow(dialog);
    Pump();
    seen.push_back(display::Current().Screen().pixels);
    DestroyWindow(dialog);
    Pump();
    return seen;
  };
  auto putOff = run(false), atOnce = run(true);
  for (std::size_t i = 0; i < putOff.size(); ++i) EXPECT_EQ(putOff[i], atOnce[i]) << "seen " << i;
}

}  // namespace
}  // namespace tandor::user::testing
