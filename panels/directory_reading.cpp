#include "panels/directory_reading.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "platform/dos/dos.h"

namespace wtndr {
namespace {

constexpr std::size_t kMaxNameLength = 12;
constexpr std::uint8_t kPanelSearchMask = 0x37;

bool IsSkippedName(std::string_view name) { return name == "." || name == "VELLOCAN"; }

void Fill(PanelEntry& entry, const tandor::dos::FindData& found) {
  entry.name.assign(found.name, 0, kMaxNameLength);
  entry.nameLength = static_cast<std::uint16_t>(entry.name.size());
  entry.size = found.size;
  entry.attributes = found.attr;
  entry.marked = 0;
}

void ResetView(PanelState& panel) {
  panel.top = 1;
  panel.cursorRow = 1;
  panel.bottom = std::min<std::int16_t>(panel.count, kPanelRows);
  panel.barRow = 0;
}

// Reads panel.path into the list and sorts it. Entries beyond the list's capacity are
// left out and the panel is flagged incomplete; the total saturates as DOS sizes do.
void ReadDirectory(PanelState& panel) {
  namespace dos = tandor::dos;
  std::int64_t total = 0;
  int filled = 0;
  panel.incomplete = false;
  dos::FindData found;
  // No path (DOS gave none): an empty list, not one of whatever "*.*" finds elsewhere.
  int error = panel.path.empty() ? dos::kPathNotFound
                                 : dos::FindFirst(panel.path + "*.*", kPanelSearchMask, found);
  for (; error == dos::kOk; error = dos::FindNext(found)) {
    if (IsSkippedName(found.name)) continue;
    if (filled == kMaxPanelEntries) {
      panel.incomplete = true;
      break;
    }
    Fill(*panel.entries[++filled], found);
    total += found.size;
  }
  panel.count = static_cast<std::int16_t>(filled);
  panel.totalBytes = static_cast<std::int32_t>(
      std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
  ResetView(panel);
  SortPanel(panel, 1, panel.count);
}

// BASE.EXT -> EXT.BASE, split at the first dot.
void PutExtensionFirst(std::string& name) {
  const auto dot = name.find('.');
  if (dot == std::string::npos) return;
  name = name.substr(dot + 1) + '.' + name.substr(0, dot);
}

// EXT.BASE -> BASE.EXT, split at the last dot, so that a name holding several dots
// comes back exactly as it was.
void PutExtensionLast(std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return;
  name = name.substr(dot + 1) + '.' + name.substr(0, dot);
}

template <typename Rewrite>
void RewriteFileNames(PanelState& panel, int lo, int hi, Rewrite rewrite) {
  for (int i = lo; i <= hi; ++i)
    if (!IsDirectory(*panel.entries[i])) rewrite(panel.entries[i]->name);
}

// string_view compares bytes as unsigned characters, a prefix before the longer name.
bool Before(std::string_view a, std::string_view b) {
  return Program().sortAscending ? a < b : a > b;
}

void QuickSort(PanelState& panel, int lo, int hi) {
  auto& e = panel.entries;
  const std::string pivot = e[(lo + hi) / 2]->name;
  int i = lo;
  int j = hi;
  while (i <= j) {
    while (Before(e[i]->name, pivot)) ++i;
    while (Before(pivot, e[j]->name)) --j;
    if (i <= j) {
      if (i != j) std::swap(*e[i], *e[j]);
      ++i;
      --j;
    }
  }
  if (lo < j) QuickSort(panel, lo, j);
  if (i < hi) QuickSort(panel, i, hi);
}

// Moves every directory in front of the files, keeping the order within both groups.
void MoveDirectoriesToFront(PanelState& panel, int lo, int hi) {
  auto& e = panel.entries;
  for (int i = lo; i <= hi; ++i) {
    if (IsDirectory(*e[i])) continue;
    int next = i + 1;
    while (next <= hi && !IsDirectory(*e[next])) ++next;
    if (next > hi) return;
    std::rotate(e.begin() + i, e.begin() + next, e.begin() + next + 1);
  }
}

}  // namespace

void SortPanel(PanelState& panel, int lo, int hi) {
  if (lo >= hi) return;
  if (Program().sortByExtension) RewriteFileNames(panel, lo, hi, PutExtensionFirst);
  QuickSort(panel, lo, hi);
  if (Program().sortByExtension) RewriteFileNames(panel, lo, hi, PutExtensionLast);
  MoveDirectoriesToFront(panel, lo, hi);
}

void ReadPanelFromCurrentDirectory(int drive, Side side) {
  PanelState& panel = Panel(side);
  std::string current;
  static_cast<void>(tandor::dos::GetCurrentDirectory(drive, current));  // a failure is not reported
  if (current.size() > 3) current += '\\';
  panel.path = current;
  ReadDirectory(panel);
  Program().setPanelScrollRange(panel.count);
}

void ReadPanelFromPath(Side side) { ReadDirectory(Panel(side)); }

}  // namespace wtndr
