/*
 * Writes the panels' state in memory to the transcript as lines of text. Each panel gives one
 * summary line and then one line per entry, left before right, and the shared flags close the
 * dump; paths, names and the search mask are quoted.
 */
#include "panels/panel_dump.h"

#include <cstdio>
#include <string>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "platform/automation/transcript.h"

namespace wtndr {
namespace {

using tandor::automation::Quote;
using tandor::automation::Record;

// At least two digits, filled with a zero: 1 becomes "0x01".
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

std::string Flag(bool value) { return value ? "1" : "0"; }

void DumpPanel(Side side) {
  const PanelState& panel = Panel(side);
  const std::string name = side == Side::Left ? "left" : "right";
  // One comparison serves both sides: for the right panel it is true when leftActive is false.
  const bool active = Program().leftActive == (side == Side::Left);
  Record("panel " + name + (active ? " active" : "") + " path=" + Quote(panel.path) +
         " count=" + std::to_string(panel.count) + " top=" + std::to_string(panel.top) +
         " bottom=" + std::to_string(panel.bottom) + " cursor=" + std::to_string(panel.cursorRow) +
         " bar=" + std::to_string(panel.barRow) + " total=" + std::to_string(panel.totalBytes));
  // A count of 0, or the negative one before the first reading, leaves just the summary line.
  for (int i = 1; i <= panel.count; ++i) {
    const PanelEntry& entry = *panel.entries[i];
    Record("entry " + name + " " + std::to_string(i) + " " + Quote(entry.name) + " " +
           std::to_string(entry.size) + " " + Hex(entry.attributes) + (entry.marked ? " marked" : ""));
  }
}

}  // namespace

void DumpPanels() {
  DumpPanel(Side::Left);
  DumpPanel(Side::Right);
  Record("state sortByExtension=" + Flag(Program().sortByExtension) + " sortAscending=" + Flag(Program().sortAscending) +
         " confirmCommands=" + Flag(Program().confirmCommands) + " searchMask=" + Quote(Program().searchMask) +
         " markFiles=" + Flag(Program().markFiles) + " markDirectories=" + Flag(Program().markDirectories));
}

}  // namespace wtndr
