// The two panels' entry lists and the program-wide panel values. Every text is ANSI.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace wtndr {

constexpr int kMaxPanelEntries = 1024;
constexpr int kPanelRows = 20;      // rows of one visible page

struct PanelEntry {
  std::string name;                 // DOS name, at most 12 characters
  std::int32_t size = 0;
  std::uint16_t attributes = 0;     // the DOS attribute byte
  std::uint16_t nameLength = 0;
  std::uint8_t marked = 0;
};

struct PanelState {
  // Entries 1 .. count; index 0 is never filled. The references point into records
  // allocated once (AllocateEntryRecords); a sort may reorder them, so nobody keeps a
  // reference to a record across a read or a sort.
  std::array<PanelEntry*, kMaxPanelEntries + 1> entries{};
  std::int16_t count = 0;
  std::int16_t cursorRow = 1;       // row of the bar on the visible page, 1 .. 20
  std::int16_t top = 1;             // index of the entry in row 1
  std::int16_t bottom = 0;          // index of the entry in the last filled row
  std::int16_t barRow = 0;          // row last inverted; 0 = none
  std::int32_t totalBytes = 0;
  std::string path;                 // "C:\" or "C:\DOS\": always ends in "\"
  bool incomplete = false;          // the directory held more than kMaxPanelEntries
};

enum class Side { Left, Right };

extern PanelState leftPanel;
extern PanelState rightPanel;

extern bool leftActive;             // the left panel holds the bar and gets the commands
extern bool sortByExtension;        // files sort by extension, else by name
extern bool sortAscending;
extern bool filesChanged;           // a file operation changed the disk: read the panels again
extern bool driveDialogForLeft;     // side the drive dialog was last opened for

// Set by the main window: the scroll bar gets the range 1 .. count and the position 1.
extern std::function<void(int count)> setPanelScrollRange;

PanelState& Panel(Side side);
PanelState& ActivePanel();
PanelState& InactivePanel();

// The entry under the bar; only meaningful when count > 0.
PanelEntry& EntryUnderCursor(PanelState& panel);

// The 2 x 1025 records, allocated once and reused by every read. Allocating twice keeps
// the first allocation; releasing leaves both panels without entries.
void AllocateEntryRecords();
void ReleaseEntryRecords();
bool EntryRecordsAllocated();

}  // namespace wtndr
