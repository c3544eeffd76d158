#include "core/panel_state.h"

namespace wtndr {

PanelEntry& EntryUnderCursor(PanelState& panel) {
  return *panel.entries[panel.top + panel.cursorRow - 1];
}

}  // namespace wtndr
