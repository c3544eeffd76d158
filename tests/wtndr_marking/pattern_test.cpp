/*
 * Runs mark and unmark patterns over a small panel built in memory and compares the names marked
 * afterwards. Each case sets the two kind switches in the global program state, builds a fresh
 * Listing with its starting marks, applies the pattern and reads the marks back. The kind rule is
 * then tested by itself, and the dialog templates are validated.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/program_state.h"
#include "panels/marking.h"
#include "resources/wtndr/dialogs_marking.h"

namespace wtndr {
namespace {

using Names = std::set<std::string>;

// A panel with eight entries whose pointers lead into the listing's own records. A copy would
// still point into the listing it was made from, so use it where it was built. Entries are
// numbered from 1 and slot 0 stays unused, which is why there are nine records. In the attributes
// 0x10 is a directory, 0x20 the archive bit and 0x21 adds read-only.
struct Listing {
  Listing(const Names& markedAtStart) {
    const std::pair<const char*, std::uint16_t> entries[] = {
        {"..", 0x10},          {"AUTOEXEC", 0x10}, {"DOS", 0x10},        {"AUTOEXEC.BAK", 0x20},
        {"AUTOEXEC.BAT", 0x20}, {"PROG.EXE", 0x21}, {"README.TXT", 0x20}, {"NOTES", 0x20}};
    for (const auto& [name, attributes] : entries) {
      PanelEntry& record = records[static_cast<std::size_t>(++panel.count)];
      // The set holds a name at most once, so count gives exactly the 0 or 1 that the mark needs.
      record = {name, 0, attributes, 0, static_cast<std::uint8_t>(markedAtStart.count(name))};
      panel.entries[static_cast<std::size_t>(panel.count)] = &record;
    }
  }
  Names Marked() const {
    Names names;
    for (int i = 1; i <= panel.count; ++i)
      if (panel.entries[static_cast<std::size_t>(i)]->marked) names.insert(panel.entries[static_cast<std::size_t>(i)]->name);
    return names;
  }
  std::array<PanelEntry, 9> records{};
  PanelState panel;
};

constexpr PatternAction kMark = PatternAction::Mark;
constexpr PatternAction kUnmark = PatternAction::Unmark;

struct Case {
  const char* pattern;
  bool files, directories;
  PatternAction action;
  Names before;
  Names after;  // the marks before for a refused pattern
  bool accepted = true;
};

TEST(MarkPattern, RulesOfThePatternDialogs) {
  const Names allFiles = {"AUTOEXEC.BAK", "AUTOEXEC.BAT", "PROG.EXE", "README.TXT", "NOTES"};
  // The parent entry is left out, so the "*.*" case with both kinds on also proves that ".." stays
  // unmarked.
  Names everything = allFiles;
  everything.insert({"AUTOEXEC", "DOS"});
  // Marking sets a matching entry to what its kind switch says and leaves the others alone:
  // "*.EXE" with directories only takes the mark from PROG.EXE, while DOS does not match and keeps
  // its own. The character after "*" is skipped unread, so "*XEXE" works like "*.EXE". A "?" is an
  // ordinary character and "*.EX?" therefore matches nothing here. NOTES has no dot, so the whole
  // name is its name part.
  const Case cases[] = {
      // "*.*" sets every entry by its kind: directories lose their marks with files only.
      {"*.*", true, false, kMark, {"DOS"}, allFiles},
      {"*.*", true, true, kMark, {}, everything},
      // The rest after "*" and one more character is compared with the extension.
      {"*.EXE", true, false, kMark, {"DOS", "README.TXT"}, {"DOS", "README.TXT", "PROG.EXE"}},
      {"*.EXE", false, true, kMark, {"PROG.EXE", "DOS"}, {"DOS"}},
      {"*XEXE", true, false, kMark, {}, {"PROG.EXE"}},
      {"*.EX?", true, true, kMark, {"DOS"}, {"DOS"}},
      // The rest before ".*" is compared with the name part, directories included.
      {"AUTOEXEC.*", true, false, kMark, {"AUTOEXEC"}, {"AUTOEXEC.BAK", "AUTOEXEC.BAT"}},
      {"AUTOEXEC.*", true, true, kMark, {}, {"AUTOEXEC", "AUTOEXEC.BAK", "AUTOEXEC.BAT"}},
      {"NOTES.*", true, false, kMark, {}, {"NOTES"}},
      // Unmarking clears whatever matches, whatever the kinds say.
      {"*.*", true, false, kUnmark, {"DOS", "PROG.EXE", "AUTOEXEC"}, {}},
      {"*.BAT", true, false, kUnmark, {"AUTOEXEC.BAT", "AUTOEXEC.BAK"}, {"AUTOEXEC.BAK"}},
      // Refused: "*." after the first position, too short, neither form.
      {"A*.*", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {"TEST*.TXT", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {"*", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {"*X", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {".*", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {"README.TXT", true, false, kMark, {"DOS"}, {"DOS"}, false},
      {"", true, false, kUnmark, {"DOS"}, {"DOS"}, false},
  };
  for (const Case& c : cases) {
    // The switches are global and outlast a case, so both are set anew each time.
    Program().markFiles = c.files;
    Program().markDirectories = c.directories;
    Listing listing(c.before);
    EXPECT_EQ(ApplyMarkPattern(listing.panel, c.pattern, c.action), c.accepted) << c.pattern;
    EXPECT_EQ(listing.Marked(), c.after) << c.pattern << " files=" << c.files << " directories=" << c.directories;
  }
}

// KindSelected reads the global switches at the moment of the call, so each expectation depends on
// the assignments above it. The parent is refused even with both kinds on, although its attribute
// is that of any directory.
TEST(MarkPattern, KindSelectedNeverMarksTheParent) {
  Program().markFiles = true;
  Program().markDirectories = true;
  EXPECT_FALSE(KindSelected("..", 0x10));
  EXPECT_TRUE(KindSelected("DOS", 0x10));
  Program().markDirectories = false;
  EXPECT_FALSE(KindSelected("DOS", 0x10));
  EXPECT_TRUE(KindSelected("A.TXT", 0x21));
  Program().markFiles = false;
  EXPECT_FALSE(KindSelected("A.TXT", 0x21));
}

TEST(MarkPattern, DialogTemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(MarkingDialogs(), {"PLUSBOX", "MINUSBOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
