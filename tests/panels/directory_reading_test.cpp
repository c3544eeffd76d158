/*
 * Checks how a panel's entry list is sorted and how it is filled from a directory. The sorting
 * tests fill the entry records by hand and call SortPanel; the reading tests build a temporary
 * machine with drives C: and D: and read from it through the dos layer. All of them work on the
 * panels of the global program state, whose records the base fixture allocates before each test
 * and releases afterwards. A hook in that state records the scroll ranges a read reports.
 */
#include "panels/directory_reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "tests/panels/test_machine.h"

namespace wtndr {
namespace {

namespace dos = tandor::dos;

// Entries are numbered from 1 to count; slot 0 is not part of the list.
std::vector<std::string> Names(const PanelState& panel) {
  std::vector<std::string> names;
  for (int i = 1; i <= panel.count; ++i) names.push_back(panel.entries[i]->name);
  return names;
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The records must exist before a test writes through the panel's entry pointers.
    AllocateEntryRecords();
    Program().sortByExtension = true;
    Program().sortAscending = true;
    // Stands in for the scroll bar and notes each reported count, so a test can tell a report of 0
    // from no report at all.
    Program().setPanelScrollRange = [this](int count) { scrollRanges.push_back(count); };
  }
  void TearDown() override {
    // The hook holds this fixture's address and the program state outlives the fixture, so it is
    // replaced before the fixture goes away.
    Program().setPanelScrollRange = [](int) {};
    ReleaseEntryRecords();
  }
  std::vector<int> scrollRanges;
};

// --- Sorting ---

struct Listed {
  std::string name;
  bool directory;
};

struct SortCase {
  const char* what;
  bool byExtension;
  bool ascending;
  std::vector<Listed> input;
  std::vector<std::string> expected;
};

const std::vector<Listed> kMixed = {
    {"README", false},   {"WINDOWS", true},      {"NOTES.TXT", false}, {"..", true},
    {"OLD.ZIP", true},   {"AUTOEXEC.BAT", false}, {"DOS", true},       {"COMMAND.COM", false}};

class SortPanelTest : public PanelTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortPanelTest, OrdersDirectoriesFirstThenFilesAndKeepsRecordsWhole) {
  const SortCase& c = GetParam();
  Program().sortByExtension = c.byExtension;
  Program().sortAscending = c.ascending;
  // Collects the pointers of slots 1 to n. Sorting may only reorder these pointers; if one were
  // lost or doubled, the set would differ afterwards.
  const std::set<PanelEntry*> records(Program().leftPanel.entries.begin() + 1,
                                      Program().leftPanel.entries.begin() + 1 + c.input.size());
  Program().leftPanel.count = static_cast<std::int16_t>(c.input.size());
  for (std::size_t i = 0; i < c.input.size(); ++i) {
    PanelEntry& e = *Program().leftPanel.entries[i + 1];
    e.name = c.input[i].name;
    e.nameLength = static_cast<std::uint16_t>(e.name.size());
    e.attributes = c.input[i].directory ? dos::kDirectory : dos::kArchive;
    // Built from name length and input position, so a size that ended up with another name is
    // noticed: README at 0 gets 600, NOTES.TXT at 2 gets 902.
    e.size = static_cast<std::int32_t>(e.name.size() * 100 + i);  // travels with its name
    e.marked = i % 2;
  }

  SortPanel(Program().leftPanel, 1, Program().leftPanel.count);

  EXPECT_EQ(Names(Program().leftPanel), c.expected);
  EXPECT_EQ(std::set<PanelEntry*>(Program().leftPanel.entries.begin() + 1,
                                  Program().leftPanel.entries.begin() + 1 + c.input.size()),
            records);
  for (int i = 1; i <= Program().leftPanel.count; ++i) {
    const PanelEntry& e = *Program().leftPanel.entries[i];
    // Finds the input row by name, so the names within one case must be distinct.
    std::size_t from = 0;
    while (c.input[from].name != e.name) ++from;
    EXPECT_EQ(e.size, static_cast<std::int32_t>(e.name.size() * 100 + from)) << e.name;
    EXPECT_EQ(e.marked, from % 2) << e.name;
    EXPECT_EQ(e.nameLength, e.name.size()) << e.name;
    EXPECT_EQ((e.attributes & dos::kDirectory) != 0, c.input[from].directory) << e.name;
  }
}

// Directories come first in both directions and go by name even in extension order: OLD.ZIP stays
// between DOS and WINDOWS. The parent entry has no special place and ends up last of the
// directories when descending. In extension order a file without a dot is placed as if its whole
// name were the extension, which puts README between COM and TXT.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortPanelTest,
    ::testing::Values(
        SortCase{"ExtensionAscending", true, true, kMixed,
                 {"..", "DOS", "OLD.ZIP", "WINDOWS", "AUTOEXEC.BAT", "COMMAND.COM", "README",
                  "NOTES.TXT"}},
        SortCase{"NameAscending", false, true, kMixed,
                 {"..", "DOS", "OLD.ZIP", "WINDOWS", "AUTOEXEC.BAT", "COMMAND.COM",
                  "NOTES.TXT", "README"}},
        SortCase{"NameDescending", false, false, kMixed,
                 {"WINDOWS", "OLD.ZIP", "DOS", "..", "README", "NOTES.TXT", "COMMAND.COM",
                  "AUTOEXEC.BAT"}},
        SortCase{"ExtensionDescending", true, false, kMixed,
                 {"WINDOWS", "OLD.ZIP", "DOS", "..", "NOTES.TXT", "README", "COMMAND.COM",
                  "AUTOEXEC.BAT"}},
        // Unsigned bytes: "!" and "$" come before ".", "\xC4" (Ä) after "Z"; a prefix first.
        SortCase{"BytesUnsignedPrefixFirst", false, true,
                 {{"ZZ", false}, {"SUB", true}, {"\xC4RGER", false}, {"..", true},
                  {"ABC", false}, {"$TMP", true}, {"AB", false}, {"!ALT", true}},
                 {"!ALT", "$TMP", "..", "SUB", "AB", "ABC", "ZZ", "\xC4RGER"}},
        SortCase{"SeveralDotsComeBackWhole", true, true,
                 {{"X.Y", false}, {"A.B.C", false}, {"A.Z", false}},
                 {"A.B.C", "X.Y", "A.Z"}}),
    [](const auto& info) { return std::string(info.param.what); });

// --- Reading ---

class ReadPanelTest : public PanelTest {
 protected:
  // As a member it is built before SetUp and removed after TearDown, so each test starts with a
  // fresh drive C: and an empty D:.
  testing::TestMachine machine;
};

TEST_F(ReadPanelTest, RootListsNoParentAndSubdirectoryListsItAsDirectory) {
  machine.Directory('C', "SUB");
  machine.File('C', "SUB/A.TXT", 5);
  machine.File('C', "BOOT.INI", 7);

  ASSERT_EQ(dos::ChangeDirectory("C:\\"), dos::kOk);
  ReadPanelFromCurrentDirectory(0, Side::Left);
  EXPECT_EQ(Program().leftPanel.path, "C:\\");
  // WINDOWS comes with the test machine, so each listing of the root of C: contains it.
  EXPECT_EQ(Names(Program().leftPanel), (std::vector<std::string>{"SUB", "WINDOWS", "BOOT.INI"}));

  ASSERT_EQ(dos::ChangeDirectory("C:\\SUB"), dos::kOk);
  ReadPanelFromCurrentDirectory(0, Side::Right);
  // The stored path ends in a backslash, although the directory was entered without one.
  EXPECT_EQ(Program().rightPanel.path, "C:\\SUB\\");
  ASSERT_EQ(Names(Program().rightPanel), (std::vector<std::string>{"..", "A.TXT"}));
  EXPECT_NE(Program().rightPanel.entries[1]->attributes & dos::kDirectory, 0);
  EXPECT_EQ(Program().rightPanel.entries[2]->size, 5);
  // Only the file counts; the parent entry adds nothing.
  EXPECT_EQ(Program().rightPanel.totalBytes, 5);
  // One report per read, with the new count: three entries on the left, then two on the right, the
  // parent included.
  EXPECT_EQ(scrollRanges, (std::vector<int>{3, 2}));
}

TEST_F(ReadPanelTest, HiddenAndSystemListedLabelAndVellocanNot) {
  machine.File('C', "HID.DAT", 10);
  machine.File('C', "SYS.DAT", 20);
  machine.File('C', "VELLOCAN", 100);
  // Creates SUB as well, and shows that the name is left out for directories just as for files.
  machine.Directory('C', "SUB/VELLOCAN");
  ASSERT_EQ(dos::SetAttributes("C:\\HID.DAT", dos::kHidden | dos::kArchive), dos::kOk);
  ASSERT_EQ(dos::SetAttributes("C:\\SYS.DAT", dos::kSystem), dos::kOk);

  Program().leftPanel.path = "C:\\";
  ReadPanelFromPath(Side::Left);
  EXPECT_EQ(Names(Program().leftPanel), (std::vector<std::string>{"SUB", "WINDOWS", "HID.DAT", "SYS.DAT"}));
  EXPECT_EQ(Program().leftPanel.entries[3]->attributes, dos::kHidden | dos::kArchive);
  EXPECT_EQ(Program().leftPanel.entries[4]->attributes, dos::kSystem);
  // 10 + 20: the 100 bytes of the unlisted file are not in the total either.
  EXPECT_EQ(Program().leftPanel.totalBytes, 30);

  Program().leftPanel.path = "C:\\SUB\\";
  ReadPanelFromPath(Side::Left);
  EXPECT_EQ(Names(Program().leftPanel), (std::vector<std::string>{".."}));
}

TEST_F(ReadPanelTest, EveryReadResetsViewAndMarks) {
  for (int i = 0; i < 30; ++i) machine.File('C', "F" + std::to_string(100 + i));
  Program().leftPanel.path = "C:\\";
  ReadPanelFromPath(Side::Left);
  // Marks and view are set to values a fresh read would not give, so the second read of the same
  // path has to reset them itself.
  for (int i = 1; i <= Program().leftPanel.count; ++i) Program().leftPanel.entries[i]->marked = 1;
  Program().leftPanel.cursorRow = 7;
  Program().leftPanel.top = 5;
  Program().leftPanel.barRow = 7;

  ReadPanelFromPath(Side::Left);
  // The 30 files and WINDOWS.
  EXPECT_EQ(Program().leftPanel.count, 31);
  EXPECT_EQ(Program().leftPanel.cursorRow, 1);
  EXPECT_EQ(Program().leftPanel.top, 1);
  // The last visible entry: 20 rows fit, so entries 1 to 20 of the 31 are in view.
  EXPECT_EQ(Program().leftPanel.bottom, 20);
  EXPECT_EQ(Program().leftPanel.barRow, 0);
  for (int i = 1; i <= Program().leftPanel.count; ++i) EXPECT_EQ(Program().leftPanel.entries[i]->marked, 0);
}

TEST_F(ReadPanelTest, EmptyRootAndVanishedDirectoryGiveEmptyList) {
  ASSERT_EQ(dos::ChangeDirectory("D:\\"), dos::kOk);
  ReadPanelFromCurrentDirectory(0, Side::Left);
  EXPECT_EQ(Program().leftPanel.path, "D:\\");
  EXPECT_EQ(Program().leftPanel.count, 0);
  // With nothing to show, bottom lies below top, which stays at 1 along with the cursor.
  EXPECT_EQ(Program().leftPanel.bottom, 0);
  EXPECT_EQ(Program().leftPanel.top, 1);
  EXPECT_EQ(Program().leftPanel.cursorRow, 1);
  EXPECT_EQ(Program().leftPanel.totalBytes, 0);
  // An empty list is reported too; otherwise the scroll bar would keep its former range.
  EXPECT_EQ(scrollRanges, std::vector<int>{0});

  // A directory that does not exist reads as an empty list, not as an error.
  Program().rightPanel.path = "C:\\GONE\\";
  ReadPanelFromPath(Side::Right);
  EXPECT_EQ(Program().rightPanel.count, 0);
  EXPECT_EQ(Program().rightPanel.totalBytes, 0);
}

TEST_F(ReadPanelTest, ReadFromPathLeavesCurrentDirectoryAndScrollBarAlone) {
  machine.Directory('C', "SUB");
  ASSERT_EQ(dos::ChangeDirectory("C:\\SUB"), dos::kOk);
  Program().rightPanel.path = "C:\\";
  ReadPanelFromPath(Side::Right);
  // SUB and WINDOWS, so the list was really read from the path and not from the current directory.
  EXPECT_EQ(Program().rightPanel.count, 2);
  std::string current;
  ASSERT_EQ(dos::GetCurrentDirectory(0, current), dos::kOk);
  EXPECT_EQ(current, "C:\\SUB");
  EXPECT_TRUE(scrollRanges.empty());
}

TEST_F(ReadPanelTest, MoreThanTheListHoldsKeepsTheFirstAndFlagsIncomplete) {
  machine.Directory('C', "BIG");
  // With the parent entry this is six more than the list can take.
  for (int i = 0; i < kMaxPanelEntries + 5; ++i) machine.File('C', "BIG/F" + std::to_string(10000 + i), 3);
  Program().leftPanel.path = "C:\\BIG\\";
  ReadPanelFromPath(Side::Left);
  EXPECT_EQ(Program().leftPanel.count, kMaxPanelEntries);  // ".." plus 1023 files
  EXPECT_TRUE(Program().leftPanel.incomplete);
  // The parent takes one place and has no bytes, and files that did not fit are not counted: 3 *
  // 1023 = 3069.
  EXPECT_EQ(Program().leftPanel.totalBytes, 3 * (kMaxPanelEntries - 1));
  EXPECT_EQ(Program().leftPanel.entries[1]->name, "..");

  // A read that fits has to clear the flag left by the one before.
  Program().leftPanel.path = "C:\\";
  ReadPanelFromPath(Side::Left);
  EXPECT_FALSE(Program().leftPanel.incomplete);
}

TEST_F(ReadPanelTest, TotalBeyondSigned32BitsSaturates) {
  // Each size fits a signed 32-bit number, but the sum of 3221225472 does not. The total must stop
  // at 2147483647 and not wrap to a negative number.
  machine.File('C', "HUGE1.DAT", 1610612736);  // sparse on the host
  machine.File('C', "HUGE2.DAT", 1610612736);
  Program().leftPanel.path = "C:\\";
  ReadPanelFromPath(Side::Left);
  EXPECT_EQ(Program().leftPanel.totalBytes, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace wtndr
