// Filling a panel's entry list from a DOS directory, and its order. The reads need the
// entry records (AllocateEntryRecords).
#pragma once

#include "core/panel_state.h"

namespace wtndr {

// drive: 0 = current, 1 = A, ... The side's path becomes that drive's current
// directory; the list is read and sorted, the view reset and the scroll bar set.
void ReadPanelFromCurrentDirectory(int drive, Side side);

// The same read from the side's stored path; neither the current directory nor the
// scroll bar is touched.
void ReadPanelFromPath(Side side);

// Orders entries lo .. hi: directories first, then files, each group by name (files by
// extension when sortByExtension), in the direction of sortAscending.
void SortPanel(PanelState& panel, int lo, int hi);

}  // namespace wtndr
