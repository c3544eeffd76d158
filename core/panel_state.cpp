#include "core/panel_state.h"

#include <memory>

namespace wtndr {

PanelState leftPanel;
PanelState rightPanel;

bool leftActive = true;
bool sortByExtension = true;
bool sortAscending = true;
bool filesChanged = false;
bool driveDialogForLeft = false;

std::function<void(int count)> setPanelScrollRange = [](int) {};

namespace {

using Records = std::unique_ptr<PanelEntry[]>;
Records leftRecords;
Records rightRecords;

void Attach(PanelState& panel, Records& records) {
  records = std::make_unique<PanelEntry[]>(kMaxPanelEntries + 1);
  for (int i = 0; i <= kMaxPanelEntries; ++i) panel.entries[i] = &records[i];
}

void Detach(PanelState& panel, Records& records) {
  panel.entries.fill(nullptr);
  panel.count = 0;
  records.reset();
}

}  // namespace

PanelState& Panel(Side side) { return side == Side::Left ? leftPanel : rightPanel; }
PanelState& ActivePanel() { return leftActive ? leftPanel : rightPanel; }
PanelState& InactivePanel() { return leftActive ? rightPanel : leftPanel; }

PanelEntry& EntryUnderCursor(PanelState& panel) {
  return *panel.entries[panel.top + panel.cursorRow - 1];
}

void AllocateEntryRecords() {
  if (EntryRecordsAllocated()) return;
  Attach(leftPanel, leftRecords);
  Attach(rightPanel, rightRecords);
}

void ReleaseEntryRecords() {
  Detach(leftPanel, leftRecords);
  Detach(rightPanel, rightRecords);
}

bool EntryRecordsAllocated() { return leftRecords != nullptr; }

}  // namespace wtndr
