// The list of full directory paths that the subdirectory walk of the copy and the file
// search fill and then go through in order. Positions count from 1. Texts are ANSI.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wtndr {

class PathList {
 public:
  // A path holds at most this many characters; longer ones are cut.
  static constexpr std::size_t kMaxPathLength = 249;

  void Append(std::string_view path);
  int Count() const;
  // Position 1 or less gives the first path; a position past the end gives none.
  std::optional<std::string> At(int position) const;
  void Clear();

 private:
  std::vector<std::string> paths_;
};

// The list of the current state (ProgramState::paths).
void AppendPath(std::string_view path);
int PathCount();
std::optional<std::string> PathAt(int position);
// Frees every path; the list is empty afterwards.
void ReleasePathList();
// Empties the list before a new walk (after a release it is empty already).
void ResetPathList();

}  // namespace wtndr
