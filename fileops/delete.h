// Deleting the marked files and directories of the active panel after one confirmation
// that lists them. Paths are ANSI and full: a directory path given with its final "\"
// ("C:\DOS\") or without it ("C:\DOS\OLD"), as each call says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/panel_state.h"
#include "platform/user/messages.h"

namespace wtndr {

struct ProgramState;

// F8, command 1008 and button 908: the operation, then the active panel read anew.
void DeleteCommand(ProgramState& state);

// The operation on the active panel; `owner` owns the confirmation dialog. Answers the
// names of the marked entries the progress window's cancel left untouched, which keep
// their marks across the re-read.
std::vector<std::string> DeleteObjects(ProgramState& state, tandor::user::WindowHandle owner);

// What became of one object. Kept by the user's own answer counts as done.
enum class DeleteResult {
  kDone = 0,
  kDirectoryNotDeleted = 1,  // something in it, or the directory itself, could not go
  kFileNotDeleted = 2,
  kInterrupted = 3,          // the progress window's cancel came first: it keeps its mark
};

// One marked entry of the directory `path` (with its final "\"). A question answered
// Cancel sets `cancelAll`: the operation stops before the next object.
DeleteResult DeleteObject(const std::string& path, const PanelEntry& entry, bool& cancelAll);
// One file; hidden, read-only and system files are asked about first.
DeleteResult DeleteFileChecked(const std::string& path, const std::string& name, std::uint8_t attributes,
                               bool& cancelAll);
// The question's text for those attributes: "-H-", "-R-", "-S-", "-A-" in this order.
std::string AttributeQuestionText(std::uint8_t attributes);

// What a tree removal may take: everything, or only directories (the end of a move,
// whose files must all be gone already: a file still there keeps the tree).
enum class TreeContent { kEverything, kDirectoriesOnly };

// Removes `directory` (no final "\") with everything below it, each directory after
// everything in it. Links are removed, never followed. Every failure is shown with the
// DOS error box; after one, and after the progress window's cancel, nothing further is
// touched and the directory stays. With kDirectoriesOnly a file found keeps the tree
// without a message: the caller tells it. The DOS current directory must not lie inside
// the tree. True when it is gone.
bool DeleteTree(const std::string& directory, TreeContent content = TreeContent::kEverything);

// The directories of one tree removal in the order they were entered, handed back in the
// reverse order: every directory comes after all directories below it. Paths are kept
// whole.
class RemovalStack {
 public:
  void Push(std::string path) { paths_.push_back(std::move(path)); }
  bool Empty() const { return paths_.empty(); }
  std::string Pop() {
    std::string last = std::move(paths_.back());
    paths_.pop_back();
    return last;
  }

 private:
  std::vector<std::string> paths_;
};

}  // namespace wtndr
