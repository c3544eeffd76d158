/*
 * Checks the automation scripts from both ends: text is parsed into commands, and records are
 * written out as text. The line tests compare ParseLine's fields and error messages for single
 * lines, and send KeyLine's output back through the parser. The Script tests load whole texts and
 * follow Next through the blocks of several programs. They share kSession, whose line numbers are
 * the expected values, so a line added to or taken from it shifts the numbers in both tests. The
 * last test sends records to a temporary file and compares it as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/automation/records.h"
#include "platform/automation/script.h"
#include "platform/automation/transcript.h"
#include "platform/text/text.h"
#include "platform/user/keys.h"

namespace tandor::automation {
namespace {

namespace key = tandor::user::key;
using namespace text::literals;

// Both checks are EXPECTs, so a refused line is reported with its text and the caller goes on with
// a default Command, which lets the rest of a table run.
Command Parse(std::string_view line) {
  std::string error;
  auto c = ParseLine(line, 1, error);
  EXPECT_EQ(error, "") << line;
  EXPECT_TRUE(c.has_value()) << line;
  return c.value_or(Command{});
}

// Fields a command does not use are expected to be zero or empty, so a value that lands in the
// wrong field fails too. In the first case the script holds backslash escapes, and the text read
// back has eight characters, from the a to the tab.
TEST(ScriptLines, EveryCommand) {
  struct Case {
    const char* line;
    CommandKind kind;
    int id, number, x, y;
    const char* text;
  } cases[] = {
      {"type \"a\\\"b\\\\c\\r\\n\\t\"", CommandKind::Type, 0, 0, 0, 0, "a\"b\\c\r\n\t"},
      {"click 10 20", CommandKind::Click, 0, 0, 10, 20, ""},
      {"rclick 1 2", CommandKind::RightClick, 0, 0, 1, 2, ""},
      {"  dblclick -3 4  ", CommandKind::DoubleClick, 0, 0, -3, 4, ""},
      {"command 1005", CommandKind::Command, 1005, 0, 0, 0, ""},
      {"scroll thumb 280", CommandKind::ScrollThumb, 0, 280, 0, 0, ""},
      {"scroll lineup", CommandKind::ScrollLineUp, 0, 0, 0, 0, ""},
      {"scroll pagedown", CommandKind::ScrollPageDown, 0, 0, 0, 0, ""},
      {"push 998", CommandKind::Push, 998, 0, 0, 0, ""},
      {"set 100 \"*.TXT\"", CommandKind::Set, 100, 0, 0, 0, "*.TXT"},
      {"select 200 \"C:\"", CommandKind::SelectText, 200, 0, 0, 0, "C:"},
      {"select 200 #3", CommandKind::SelectIndex, 200, 3, 0, 0, ""},
      {"dump panels", CommandKind::DumpPanels, 0, 0, 0, 0, ""},
      {"dump dialog", CommandKind::DumpDialog, 0, 0, 0, 0, ""},
      {"dump screen \"a b.png\"", CommandKind::DumpScreen, 0, 0, 0, 0, "a b.png"},
      {"expect dialog msgbox", CommandKind::ExpectDialog, 0, 0, 0, 0, "msgbox"},
  };
  for (const Case& c : cases) {
    Command got = Parse(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    EXPECT_EQ(got.id, c.id) << c.line;
    EXPECT_EQ(got.number, c.number) << c.line;
    EXPECT_EQ(got.x, c.x) << c.line;
    EXPECT_EQ(got.y, c.y) << c.line;
    EXPECT_EQ(got.text, c.text) << c.line;
  }
  // The word screen sets a flag and leaves the numbers in x and y. The table has no column for it,
  // nor for the state that check takes as its second number.
  Command onScreen = Parse("dblclick screen 478 153");
  EXPECT_EQ(onScreen.kind, CommandKind::DoubleClick);
  EXPECT_TRUE(onScreen.screen);
  EXPECT_EQ(onScreen.x, 478);
  EXPECT_FALSE(Parse("click 478 153").screen);
  Command check = Parse("check 12 1");
  EXPECT_EQ(check.id, 12);
  EXPECT_TRUE(check.state);
}

TEST(ScriptLines, KeysWithPrefixes) {
  Command c = Parse("key Shift+Ctrl+Alt+F12");
  EXPECT_EQ(c.key, key::kF12);
  EXPECT_TRUE(c.shift && c.ctrl && c.alt);
  // Zero means no such key. Letters and digits are offsets from kA and k0, so Z is kA + 25. The
  // small a is refused, as names are matched with their case, and F0 and F13 lie outside the known
  // function keys.
  struct {
    const char* name;
    int vk;
  } keys[] = {{"F1", key::kF1},       {"Enter", key::kEnter}, {"Add", key::kAdd},
              {"Subtract", key::kSubtract}, {"Z", key::kA + 25}, {"7", key::k0 + 7},
              {"PageDown", key::kPageDown}, {"F13", 0},  {"F0", 0}, {"a", 0}, {"Plus", 0}};
  for (auto k : keys) EXPECT_EQ(KeyByName(k.name), k.vk) << k.name;
}

TEST(ScriptLines, KeyLinesReadBackAsTheirKeys) {
  // Each row goes both ways: the key and its modifiers give the line, and the line must give them
  // back. Alt alone has a line of its own, while Shift alone gives an empty one.
  struct {
    int vk;
    bool shift, ctrl, alt;
    const char* line;
  } keys[] = {{key::kF1 + 6, false, false, true, "key Alt+F7"},
              {key::kA, true, true, false, "key Shift+Ctrl+A"},
              {key::kSpace, false, false, false, "key Space"},
              {key::kAdd, false, false, false, "key Add"},
              {key::k0 + 9, false, true, false, "key Ctrl+9"},
              {key::kAlt, false, false, false, "key Alt"},
              {key::kShift, true, false, false, ""}};
  for (auto k : keys) {
    EXPECT_EQ(KeyLine(k.vk, k.shift, k.ctrl, k.alt), k.line);
    // An empty line holds no command, so Parse would report a failure for it.
    if (!*k.line) continue;
    Command c = Parse(k.line);
    EXPECT_EQ(c.key, k.vk) << k.line;
    EXPECT_EQ(c.shift, k.shift) << k.line;
    EXPECT_EQ(c.ctrl, k.ctrl) << k.line;
    EXPECT_EQ(c.alt, k.alt) << k.line;
  }
}

TEST(ScriptLines, BlankAndCommentLinesAreSkipped) {
  std::string error;
  // A skipped line and a bad one both return nothing; only the empty error tells them apart. The
  // lone carriage return is what a blank line with Windows line ends leaves.
  for (const char* line : {"", "   ", "# key F1", "  # x", "\r"}) {
    EXPECT_FALSE(ParseLine(line, 1, error).has_value()) << line;
    EXPECT_EQ(error, "");
  }
}

TEST(ScriptLines, BadLinesSayWhy) {
  for (const char* line : {"frobnicate", "key", "key Meta+A", "key F1 F2", "click 1", "click a b",
                           "type abc", "type \"open", "type \"\\q\"", "scroll sideways", "check 1 2",
                           "select 3", "dump everything", "expect KOPIEREN", "expect dialog",
                           "command 12x", "push"}) {
    // A fresh string for each line, so that a message left by the line before cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(ParseLine(line, 4, error).has_value()) << line;
    EXPECT_NE(error, "") << line;
  }
}

TEST(Script, CommandsKeepTheirLineNumbers) {
  Script s;
  s.LoadText("# start\nkey F1\n\ncommand 101\n");
  auto first = s.Next();
  auto second = s.Next();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->line, 2);
  EXPECT_EQ(second->line, 4);
  EXPECT_EQ(second->source, "command 101");
  EXPECT_FALSE(s.Next().has_value());
}

// A recorded session: the launcher (1) started the file manager (1.1), which started the
// label utility (1.1.1); the person came back to the launcher at the end.
constexpr const char* kSession =
    "key F1\n"                          // 1: before any head: the first program's
    "program 1 WTNDRST \"\"\n"           // 2
    "click 10 10\n"                     // 3
    "program 1.1 WTNDR \"\"\n"           // 4
    "key F5\n"                          // 5
    "# push 1\n"                        // 6
    "program 1.1.1 WTNDRMO1 \"C: X\"\n"   // 7
    "program 1 WTNDRST \"\"\n"           // 8
    "key Enter\n";                      // 9

TEST(Script, EachProgramTakesItsOwnBlocks) {
  struct {
    const char* self;
    std::vector<int> lines;
  } programs[] = {{"1", {1, 3, 9}}, {"1.1", {5}}, {"1.1.1", {}}};
  for (const auto& p : programs) {
    Script s;
    s.LoadText(kSession, {}, p.self);
    std::vector<int> taken;
    while (auto c = s.Next()) taken.push_back(c->line);
    EXPECT_EQ(taken, p.lines) << p.self;
  }
  Script s;
  s.LoadText(kSession);
  EXPECT_TRUE(s.HasBlocks());
  EXPECT_TRUE(s.HasBlockOf("1.1.1"));  // a head alone: it was started
  EXPECT_FALSE(s.HasBlockOf("1.2"));
  Script plain;
  // A head behind a comment sign does not count, so this script has no blocks.
  plain.LoadText("key F1\n# program 1 X\n");
  EXPECT_FALSE(plain.HasBlocks());
}

TEST(Script, AProgramWaitsForTheLinesOfOthersBeforeItsNext) {
  Script s;
  s.LoadText(kSession);
  ASSERT_EQ(s.Next()->line, 1);
  ASSERT_EQ(s.Next()->line, 3);
  EXPECT_EQ(s.DoneBeforeNext(), 8);  // everything before its line 9
  using Others = std::vector<std::pair<std::string, int>>;
  // Each other program is listed with its last line in the range that is not a comment: 5 for 1.1,
  // and for 1.1.1 its head at 7, as nothing follows it. Between 1 and 3 lies only the program's
  // own head.
  EXPECT_EQ(s.OthersBetween(3, 9), (Others{{"1.1", 5}, {"1.1.1", 7}}));  // comments wait for nobody
  EXPECT_EQ(s.OthersBetween(1, 3), Others{});
  ASSERT_EQ(s.Next()->line, 9);
  EXPECT_GE(s.DoneBeforeNext(), 9);  // no more: the end of the file
}

TEST(TranscriptLines, FormatsOfTheRecords) {
  auto file = std::filesystem::temp_directory_path() / "tandor_records_test.txt";
  // Removed first, so that a file left by a broken run cannot get into the comparison.
  std::filesystem::remove(file);
  SetTranscriptPath(file.string());
  RecordMessageBox("Tandor", "Datei\r\"x\"", 0x134, "styled", "main");
  // The -1 stands for no check state, so the list's line has no checked field, while the check box
  // below passes 1 and gets checked=1.
  RecordDumpControl(5, "list", "", -1, true, 1, {"A:", "C:"});
  RecordDumpControl(6, "check", "&Bestätigen"_ansi, 1);
  RecordCursor("p12");
  // Recording is turned away from the file before it is read and removed.
  SetTranscriptPath("");
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(),
            "msgbox \"Tandor\" \"Datei\\r\\\"x\\\"\" style=0x0134 kind=styled owner=main\n"
            "control 5 list \"\" sel=1 \"A:\" \"C:\"\n"
            "control 6 check \"&Best\xC3\xA4tigen\" checked=1\n"
            "cursor p12\n");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace tandor::automation
