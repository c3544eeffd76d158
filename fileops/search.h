// The search of the whole current drive for files whose names fit a pattern, its list of
// hits and the jump of the active panel to the one chosen. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

// Alt+F7, command 111.
void SearchCommand(ProgramState& state);

// The walk stops once more hits than this have been found.
constexpr int kMaxSearchHits = 1650;

// Whether the 8.3 `name` (upper case, at most one dot) fits `pattern` as typed: "*.*";
// "*.EXT" by the extension; "NAME.*" by the name part; "WIN*.*" and "WIN*" by the start
// of the name part; otherwise the whole name. "?" is a plain character; an empty pattern
// fits nothing.
bool FitsSearchPattern(std::string_view pattern, std::string_view name);

// A hit's full path split into its directory (with its final "\") and its name.
struct FoundPath {
  std::string directory;
  std::string name;
};
FoundPath SplitFoundPath(std::string_view path);
// The directory to change to: the final "\" goes except from a root ("C:\").
std::string DirectoryToEnter(const FoundPath& found);

// The view of a panel of `count` entries that shows entry `index`: from the 20th on it
// stands on the last row.
struct PanelView {
  int top = 1;
  int bottom = 0;
  int cursorRow = 1;
};
PanelView ViewShowingEntry(int index, int count);

}  // namespace wtndr
