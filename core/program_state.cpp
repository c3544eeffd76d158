/*
 * Decides which ProgramState the shared functions work on and manages the panels' records in it.
 * Allocation and release act on the current state, so both must run under the same ProgramScope.
 */
#include "core/program_state.h"

#include <memory>

namespace wtndr {
namespace {

ProgramState& ProcessState() {
  static ProgramState state;
  return state;
}

ProgramState* current = nullptr;

void Attach(PanelState& panel) {
  panel.records = std::make_unique<PanelEntry[]>(kMaxPanelEntries + 1);
  for (int i = 0; i <= kMaxPanelEntries; ++i) panel.entries[i] = &panel.records[i];
}

void Detach(PanelState& panel) {
  panel.entries.fill(nullptr);
  panel.count = 0;
  panel.records.reset();
}

}  // namespace

ProgramState& Program() { return current ? *current : ProcessState(); }

// Scopes nest, so they must end in reverse order of their start.
ProgramScope::ProgramScope(ProgramState& state) : previous_(current) { current = &state; }
ProgramScope::~ProgramScope() { current = previous_; }

void AllocateEntryRecords() {
  if (EntryRecordsAllocated()) return;
  Attach(Program().leftPanel);
  Attach(Program().rightPanel);
}

void ReleaseEntryRecords() {
  Detach(Program().leftPanel);
  Detach(Program().rightPanel);
}

// The left panel stands for both, since they are attached and detached together.
bool EntryRecordsAllocated() { return Program().leftPanel.records != nullptr; }

}  // namespace wtndr
