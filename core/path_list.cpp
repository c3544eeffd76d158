/*
 * Keeps directory paths in the order of appending; the free functions work on the list of
 * whichever state Program() currently answers.
 */
#include "core/path_list.h"

#include "core/program_state.h"

namespace wtndr {

void PathList::Append(std::string_view path) { paths_.emplace_back(path.substr(0, kMaxPathLength)); }

int PathList::Count() const { return static_cast<int>(paths_.size()); }

std::optional<std::string> PathList::At(int position) const {
  // Position 3 gives index 2. Positions below 1 are caught before the cast, where a negative one
  // would wrap to a huge index.
  std::size_t index = position <= 1 ? 0 : static_cast<std::size_t>(position) - 1;
  if (index >= paths_.size()) return std::nullopt;
  return paths_[index];
}

void PathList::Clear() { paths_.clear(); }

void AppendPath(std::string_view path) { Program().paths.Append(path); }
int PathCount() { return Program().paths.Count(); }
std::optional<std::string> PathAt(int position) { return Program().paths.At(position); }
void ReleasePathList() { Program().paths.Clear(); }
void ResetPathList() { Program().paths.Clear(); }

}  // namespace wtndr
