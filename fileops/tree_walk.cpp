#include "fileops/tree_walk.h"

#include <string>
#include <vector>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/path_list.h"
#include "platform/dos/dos.h"
#include "platform/user/message_loop.h"

namespace wtndr {
namespace {

namespace dos = tandor::dos;

constexpr std::uint8_t kEveryEntry = 0x3F;

// `directory` is a full path without its final "\" except for a root.
std::string Below(const std::string& directory, const std::string& name) {
  return directory.back() == '\\' ? directory + name : directory + '\\' + name;
}

bool IsPlainSubdirectory(const dos::FindData& found) {
  return found.attr == dos::kDirectory && found.name != "." && found.name != "..";
}

// The names of the plain subdirectories, or the DOS error that kept them from being read.
int ListPlainSubdirectories(const std::string& directory, std::vector<std::string>& names) {
  dos::FindData found;
  int error = dos::FindFirst(Below(directory, "*.*"), kEveryEntry, found, dos::FindDetail::Kinds);
  for (; error == dos::kOk; error = dos::FindNext(found))
    if (IsPlainSubdirectory(found)) names.push_back(found.name);
  return error == dos::kNoMoreFiles || error == dos::kFileNotFound ? dos::kOk : error;
}

// The full path DOS gives the directory once it is entered.
int Enter(const std::string& path, std::string& entered) {
  int error = dos::ChangeDirectory(path);
  return error ? error : dos::GetCurrentDirectory(0, entered);
}

// The DOS error box does not say which directory it means: the progress window does.
bool ShowDirectoryError(int error, const std::string& path) {
  if (error == dos::kOk) return false;
  SetProgressSource(path);
  SetProgressTarget("");
  return ShowDosError(error);
}

// Walks are made of full paths: a failed change of directory can never make the walk
// go on somewhere else.
bool Walk(const std::string& directory) {
  std::vector<std::string> names;
  if (ShowDirectoryError(ListPlainSubdirectories(directory, names), directory)) return false;
  AppendPath(directory);
  bool complete = true;
  for (const std::string& name : names) {
    const std::string path = Below(directory, name);
    std::string entered;
    if (ShowDirectoryError(Enter(path, entered), path)) {
      complete = false;
      continue;
    }
    ProgressStep(0);
    if (ProgressAborted()) return false;
    complete = Walk(entered) && complete;
  }
  return complete;
}

}  // namespace

bool CollectSubdirectories() {
  tandor::user::SetCursor("sand");
  std::string start;
  bool complete = !ShowDosError(dos::GetCurrentDirectory(0, start)) && Walk(start);
  tandor::user::SetCursor("zeiger");
  if (!start.empty() && ShowDosError(dos::ChangeDirectory(start))) complete = false;
  return complete;
}

}  // namespace wtndr
