#include "fileops/move.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/messages.h"
#include "core/path_list.h"
#include "core/program_state.h"
#include "fileops/delete.h"
#include "fileops/file_copy.h"
#include "fileops/tree_walk.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_move.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr std::uint8_t kEveryEntry = 0x3F;
constexpr std::uint8_t kFilesAndDirectories = 0x17;

// "C:\A\" -> "C:\A"; a root keeps its "\".
std::string WithoutFinalSeparator(const std::string& path) {
  return path.size() > 3 && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

std::string WithSeparator(std::string path) { return path.size() > 3 ? path + '\\' : path; }

bool IsMovable(const PanelEntry& entry) { return entry.marked && entry.name != ".."; }

void Exclaim(std::string_view text, const std::string& caption) {
  framework::BeepedBox(Program().mainWindow, text, caption, mb::kIconExclamation);
}

void TellIncompleteTree() {
  ShowWarning("Verzeichnis konnte nicht komplett verschoben werden.\r\rDas Verzeichnis wird daher nicht gelöscht!"_ansi,
              0);
}

// VERSCHIEBENBOX: refuses what cannot be moved before it is shown, else lists the objects
// under the target. OK only accepts; the move runs once the dialog has gone.
class MoveBox : public framework::Dialog {
 public:
  explicit MoveBox(framework::Window* owner)
      : Dialog(owner, "VERSCHIEBENBOX"), objects_(this, move_control::kObjects), target_(this, move_control::kTarget) {
    Commands(this, {{kHelpButton, &MoveBox::Help}, {kNoButton, &MoveBox::Close}});
  }

 protected:
  void SetupWindow() override {
    PanelState& active = ActivePanel();
    const std::string& target = InactivePanel().path;
    if (active.path.substr(0, 1) != target.substr(0, 1))
      return Refuse("Die Laufwerke in den beiden Anzeigefenstern müssen gleich sein.\r"
                    "Verschieben ist nur innerhalb eines Laufwerks möglich!"_ansi);
    if (active.path == target)
      return Refuse("Die Pfade in den beiden Anzeigefenstern müssen verschieden sein, sonst ist kein verschieben "
                    "möglich.\rNe, ne, ne, so nicht!"_ansi);
    if (!MarkSomething(active)) return Refuse("Das kann man doch nicht verschieben..\r\rNe, ne, ne, so nicht!");
    target_.SetText(target);
    for (int i = 1; i <= active.count; ++i) {
      const PanelEntry& entry = *active.entries[i];
      if (IsMovable(entry)) objects_.Add((IsDirectory(entry) ? "<VERZ> " : "  ") + entry.name);
    }
  }

  void Ok() override {
    Program().filesChanged = true;
    EndDialog(1);
  }

 private:
  void Refuse(std::string_view text) {
    Exclaim(text, "falscher Fehler");
    EndDialog(2);
  }
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "verschieben dialog"); }
  void Close() { EndDialog(2); }

  framework::ListBox objects_;
  framework::Static target_;
};

bool MoveAccepted() {
  return MoveBox(framework::Window::FromHandle(Program().mainWindow)).Execute() == 1;
}

bool EntryExists(const std::string& path) {
  dos::FindData found;
  return dos::FindFirst(path, kEveryEntry, found) == dos::kOk;
}

// The existing file `target` gives way to `source`. The old target is only parked until
// the new one is in its place, so that every failure leaves both files as they were: also
// when both names lead to the same file.
bool ReplaceTarget(const std::string& source, const std::string& target) {
  const std::uint8_t attributes = dos::GetAttributes(target);
  static_cast<void>(dos::SetAttributes(target, dos::kArchive));  // a read-only target may go too
  const std::string parked = ParkingPlace(target);
  int error = dos::Rename(target, parked);
  if (!error) {
    error = dos::Rename(source, target);
    if (!error) {
      error = dos::Erase(parked);
      if (!error) return true;
      static_cast<void>(dos::Rename(target, source));  // undoing: the first error is told
    }
    static_cast<void>(dos::Rename(parked, target));
  }
  static_cast<void>(dos::SetAttributes(target, attributes));
  ShowDosError(error);
  return false;
}

bool ReplaceConfirmed(const std::string& subject) {
  if (!Program().confirmCommands) return true;
  return framework::BeepedBox(Program().mainWindow,
                              subject + ", existiert im Zielverzeichnis bereits.\r\r" +
                                  std::string("Soll die Datei überschrieben werden?"_ansi),
                              "falscher Fehler", mb::kYesNo | mb::kIconQuestion) == user::answer::kYes;
}

// Renames a file; an existing target file is replaced once the user agrees (the question
// names `subject`). Any other failure is told with the DOS error box.
bool RenameOrReplace(const std::string& source, const std::string& target, const std::string& subject) {
  const int error = dos::Rename(source, target);
  if (!error) return true;
  if (ExistingFileSize(target) < 0) return !ShowDosError(error);
  if (!ReplaceConfirmed(subject)) return false;
  ProgressStep(0);
  return !ProgressAborted() && ReplaceTarget(source, target);
}

// A step that shows what goes where; false when the move is to stop before it.
bool ShowMoveStep(const std::string& source, const std::string& target) {
  SetProgressSource("von " + source);
  SetProgressTarget("nach " + target);
  ProgressStep(0);
  return !ProgressAborted();
}

// A directory the walk does not enter goes in one rename with everything in it.
bool MoveWholeDirectory(const std::string& source, const std::string& target) {
  if (!ShowMoveStep(source, target)) return false;
  const int error = dos::Rename(source, target);
  if (!error) return true;
  const std::string reason =
      EntryExists(target) ? std::string("\rexistiert im Zielverzeichnis bereits.") : DosErrorText(error);
  Exclaim(source + reason + "\r\rDas Verzeichnis wird nicht verschoben.", "falscher Fehler");
  return false;
}

// The entries of `directory` (with its final "\") that one directory's move takes: files
// and the subdirectories the walk leaves out.
int ListMovedEntries(const std::string& directory, std::vector<dos::FindData>& entries) {
  dos::FindData found;
  int error = dos::FindFirst(directory + "*.*", kFilesAndDirectories, found);
  for (; error == dos::kOk; error = dos::FindNext(found))
    if (found.name != "." && found.name != ".." && found.attr != dos::kDirectory) entries.push_back(found);
  return error == dos::kNoMoreFiles || error == dos::kFileNotFound ? dos::kOk : error;
}

// The marked directory `name` of `source` with its whole tree into `target`; the emptied
// source tree goes only when everything in it was moved. False when the move cannot get
// back to the active directory: nothing further is touched.
bool MoveTree(const std::string& source, const std::string& target, const std::string& name) {
  const std::string directory = source + name;
  if (ShowDosError(dos::ChangeDirectory(directory))) return true;
  ResetPathList();
  bool complete = CollectSubdirectories();
  const std::size_t startLength = PathCount() > 0 ? PathAt(1)->size() : 0;
  for (int i = 1; i <= PathCount() && !ProgressAborted(); ++i) {
    const std::string path = *PathAt(i);
    if (!MoveDirectoryFiles(path, target + name + path.substr(startLength))) complete = false;
  }
  ReleasePathList();
  const bool back = !ShowDosError(dos::ChangeDirectory(WithoutFinalSeparator(source)));
  if (!complete || !back || ProgressAborted() || !DeleteTree(directory, TreeContent::kDirectoriesOnly))
    TellIncompleteTree();
  return back;
}

// False when the move is to stop (see MoveTree).
bool MoveDirectory(const PanelEntry& entry, const std::string& source, const std::string& target) {
  const std::string directory = source + entry.name;
  if (target.substr(0, directory.size()) == directory) {
    Exclaim(
        "Verzeichnis kann nicht verschoben werden, weil Quell- und Zielverzeichnis den gleichen Stamm haben oder "
        "ergeben.",
        "> " + directory + " <");
    return true;
  }
  if (entry.attributes == dos::kDirectory) return MoveTree(source, target, entry.name);
  MoveWholeDirectory(directory, target + entry.name);
  return true;
}

void MoveFile(PanelEntry& entry, const std::string& source, const std::string& target) {
  if (!ShowMoveStep(source + entry.name, target + entry.name)) return;
  if (RenameOrReplace(source + entry.name, target + entry.name, entry.name)) entry.marked = 0;
}

std::vector<std::string> MarkedNames(const PanelState& panel) {
  std::vector<std::string> names;
  for (int i = 1; i <= panel.count; ++i)
    if (IsMovable(*panel.entries[i])) names.push_back(panel.entries[i]->name);
  return names;
}

void MarkAgain(PanelState& panel, const std::vector<std::string>& names) {
  for (int i = 1; i <= panel.count; ++i)
    if (std::find(names.begin(), names.end(), panel.entries[i]->name) != names.end()) panel.entries[i]->marked = 1;
}

}  // namespace

void MoveCommand(ProgramState& state) {
  state.filesChanged = false;
  if (MoveAccepted()) {
    user::UpdateWindow(state.mainWindow);
    MoveObjects(state);
  }
  if (state.filesChanged) {
    // What was not moved stays marked, so the user can try again.
    const std::vector<std::string> notMoved = MarkedNames(state.ActivePanel());
    ReadPanelFromPath(state.leftActive ? Side::Right : Side::Left);
    ReadPanelFromPath(state.leftActive ? Side::Left : Side::Right);
    MarkAgain(state.ActivePanel(), notMoved);
  }
  InvalidatePanel(Side::Left);
  InvalidatePanel(Side::Right);
  SyncScrollBar();
}

void MoveObjects(ProgramState& state) {
  OpenProgress("ich verschiebe...");
  PanelState& active = state.ActivePanel();
  bool goOn = true;
  for (int i = 1, n = active.count; i <= n && goOn && !ProgressAborted(); ++i)
    if (IsMovable(*active.entries[i])) goOn = MoveObject(*active.entries[i]);
  CloseProgress();
}

bool MoveObject(PanelEntry& entry) {
  const std::string& source = ActivePanel().path;
  const std::string& target = InactivePanel().path;
  if (IsDirectory(entry)) return MoveDirectory(entry, source, target);
  MoveFile(entry, source, target);
  return true;
}

bool MoveDirectoryFiles(std::string source, std::string target) {
  static_cast<void>(dos::MakeDirectory(target));  // it may exist: the files join those there
  source = WithSeparator(source);
  target = WithSeparator(target);
  std::vector<dos::FindData> entries;
  if (ShowDosError(ListMovedEntries(source, entries))) return false;
  for (const dos::FindData& entry : entries) {
    const std::string from = source + entry.name, to = target + entry.name;
    const bool moved = (entry.attr & dos::kDirectory) ? MoveWholeDirectory(from, to) : MoveFileInTree(from, to);
    if (!moved) return false;
  }
  return true;
}

bool MoveFileInTree(const std::string& source, const std::string& target) {
  return ShowMoveStep(source, target) && RenameOrReplace(source, target, source);
}

}  // namespace wtndr
