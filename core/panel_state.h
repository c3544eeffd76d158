// A panel's entry list and its place on the screen. Every text is ANSI.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
  std::unique_ptr<PanelEntry[]> records;  // what `entries` points into
};

enum class Side { Left, Right };

// The entry under the bar; only meaningful when count > 0.
PanelEntry& EntryUnderCursor(PanelState& panel);

bool IsDirectory(const PanelEntry& entry);

// What is marked, or else the entry under the bar unless it is "..", which it marks:
// false when that leaves nothing to work on.
bool MarkSomething(PanelState& panel);

}  // namespace wtndr
