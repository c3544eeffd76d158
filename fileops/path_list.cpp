/*
 * Keeps paths in the order they were appended, in one list for the whole program that the free
 * functions at the end share. A path longer than kMaxPathLength is cut, not refused.
 */
#include "fileops/path_list.h"

namespace wtndr {

void PathList::Append(std::string_view path) { paths_.emplace_back(path.substr(0, kMaxPathLength)); }

int PathList::Count() const { return static_cast<int>(paths_.size()); }

std::optional<std::string> PathList::At(int position) const {
  // Positions count from 1: position 3 reads index 2, and 0 or less reads the first path.
  std::size_t index = position <= 1 ? 0 : static_cast<std::size_t>(position) - 1;
  if (index >= paths_.size()) return std::nullopt;
  return paths_[index];
}

void PathList::Clear() { paths_.clear(); }

namespace {
PathList& TheList() {
  static PathList list;
  return list;
}
}  // namespace

void AppendPath(std::string_view path) { TheList().Append(path); }
int PathCount() { return TheList().Count(); }
std::optional<std::string> PathAt(int position) { return TheList().At(position); }
void ReleasePathList() { TheList().Clear(); }
void ResetPathList() { TheList().Clear(); }

}  // namespace wtndr
