/*
 * Finds the entry under the bar and settles which entries a command works on, existing marks
 * first.
 */
#include "core/panel_state.h"

#include "platform/dos/dos.h"

namespace wtndr {

PanelEntry& EntryUnderCursor(PanelState& panel) {
  // Rows count from 1: top 21 and row 3 give entry 23.
  return *panel.entries[panel.top + panel.cursorRow - 1];
}

bool IsDirectory(const PanelEntry& entry) { return (entry.attributes & tandor::dos::kDirectory) != 0; }

bool MarkSomething(PanelState& panel) {
  for (int i = 1; i <= panel.count; ++i)
    if (panel.entries[i]->marked) return true;
  if (panel.count == 0 || EntryUnderCursor(panel).name == "..") return false;
  EntryUnderCursor(panel).marked = 1;
  return true;
}

}  // namespace wtndr
