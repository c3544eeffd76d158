/*
 * Pins the rules around a file search: which names a pattern fits, how a found path is split and
 * turned into a directory to enter, and which part of the panel is shown so that the hit is
 * visible.
 */
#include <gtest/gtest.h>

#include "fileops/search.h"

namespace wtndr {
extern const bool multimediaBuild = true;
namespace {

TEST(SearchPattern, FitsAsTyped) {
  struct Case {
    const char* pattern;
    const char* name;
    bool fits;
  };
  // Patterns are compared as typed: case counts, and "?" stands only for itself, so "A?C.*" fits
  // A?C.TXT but not ABC.TXT. A name without a dot still fits "*.*" and "AUTOEXEC.*". An empty
  // pattern fits nothing, not even an empty name.
  const Case cases[] = {
      {"*.*", "README.TXT", true},       {"*.*", "MAKEFILE", true},
      {"*.EXE", "WTNDR.EXE", true},      {"*.EXE", "EXE.COM", false},
      {"*.EXE", "WTNDR.EX", false},      {"AUTOEXEC.*", "AUTOEXEC.BAT", true},
      {"AUTOEXEC.*", "AUTOEXEC", true},  {"AUTOEXEC.*", "AUTOEXE.BAT", false},
      {"WIN*.*", "WINFILE.EXE", true},   {"WIN*.*", "WIN", true},
      {"WIN*.*", "WI.COM", false},       {"WIN*.*", "XWIN.COM", false},
      {"WIN*", "WINFILE.EXE", true},     {"WIN*", "TWIN.EXE", false},
      {"*", "README.TXT", true},         {"*", "MAKEFILE", true},
      {"COMMAND.COM", "COMMAND.COM", true}, {"COMMAND.COM", "COMMAND.CO", false},
      {"A?C.*", "ABC.TXT", false},       {"A?C.*", "A?C.TXT", true},
      {"readme.txt", "README.TXT", false}, {"", "README.TXT", false},
      {"", "", false},                   {".*", "X", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FitsSearchPattern(c.pattern, c.name), c.fits) << c.pattern << " " << c.name;
}

// The trailing backslash goes before the directory is entered, except at a root, because "C:"
// alone means the current directory of that drive.
TEST(SearchResult, SplitsThePathAndKeepsTheRootsBackslash) {
  const FoundPath root = SplitFoundPath("C:\\COMMAND.COM");
  EXPECT_EQ(root.directory, "C:\\");
  EXPECT_EQ(root.name, "COMMAND.COM");
  EXPECT_EQ(DirectoryToEnter(root), "C:\\");
  const FoundPath deep = SplitFoundPath("C:\\SRC\\LIB\\README.TXT");
  EXPECT_EQ(deep.directory, "C:\\SRC\\LIB\\");
  EXPECT_EQ(deep.name, "README.TXT");
  EXPECT_EQ(DirectoryToEnter(deep), "C:\\SRC\\LIB");
}

TEST(SearchResult, ViewShowsTheEntry) {
  struct Case {
    int index, count, top, bottom, row;
  };
  // The view has 20 rows and moves only when the entry lies below them: index 25 becomes the last
  // row, with top 25 - 20 + 1 = 6. A shorter list ends the view at its count, so an empty one has
  // bottom 0 while the cursor stays in row 1.
  const Case cases[] = {
      {5, 30, 1, 20, 5}, {19, 30, 1, 20, 19}, {20, 30, 1, 20, 20}, {25, 30, 6, 25, 20},
      {3, 3, 1, 3, 3},   {1, 0, 1, 0, 1},     {1024, 1024, 1005, 1024, 20},
  };
  for (const Case& c : cases) {
    const PanelView view = ViewShowingEntry(c.index, c.count);
    EXPECT_EQ(view.top, c.top) << c.index;
    EXPECT_EQ(view.bottom, c.bottom) << c.index;
    EXPECT_EQ(view.cursorRow, c.row) << c.index;
  }
}

}  // namespace
}  // namespace wtndr
