/*
 * Copies the marked entries of the active panel, files singly and directories as whole trees.
 * CopyObjects checks the selection, runs the dialog, and then copies to whatever path the inactive
 * panel holds. A typed target is placed in that panel path for the duration and the real path is
 * put back afterwards. The DOS current directory is shared state: the dialog and CopyTree both
 * change it and must return it to the active directory.
 */
#include "fileops/copy.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/path_list.h"
#include "core/program_state.h"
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
#include "resources/wtndr/dialogs_copy.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;

// Marks that no panel path was replaced. CopyObjects compares against it to decide whether there
// is a path to put back; a full path with a drive cannot equal it.
constexpr const char* kNothingSaved = "LEER";
constexpr std::size_t kMaxTypedTarget = 254;

// "C:\A\" -> "C:\A"; a root keeps its "\".
std::string WithoutFinalSeparator(const std::string& path) {
  return path.size() > 3 && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

std::string WithFinalSeparator(const std::string& path) {
  return !path.empty() && path.back() == '\\' ? path : path + '\\';
}

// Ignores case and one final separator, so "C:\Temp\" equals "c:\temp". The four-iterator
// std::equal also returns false for different lengths, so neither string is read past its end.
bool SameDirectory(const std::string& a, const std::string& b) {
  const std::string x = WithoutFinalSeparator(a), y = WithoutFinalSeparator(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
    return std::toupper(static_cast<unsigned char>(p)) == std::toupper(static_cast<unsigned char>(q));
  });
}

// Used for both the dialog's list and the copy loop, so the user sees the same selection that is
// copied. The parent entry is left out even when marked.
bool IsCopyable(const PanelEntry& entry) { return entry.marked && entry.name != ".."; }

void TellNothingToCopy() {
  framework::BeepedBox(Program().mainWindow, "Das kann man doch nicht kopieren..\r\rNe, ne, ne, so nicht!",
                       "falscher Fehler", user::mb::kIconExclamation);
}

void TellNoSuchDirectory(user::WindowHandle owner, const std::string& path) {
  framework::BeepedBox(owner,
                       "Das angegebene Verzeichnis:\r" + path + "\r" +
                           "existiert nicht. Bestimmen Sie ein anderes Ziel.",
                       "Fehler", user::mb::kIconStop);
}

// KOPIERENBOX: the marked objects and the target, which may be typed.
class CopyBox : public framework::Dialog {
 public:
  // A typed target takes the other panel's path while the copy runs; `savedOtherPath`
  // keeps the real one.
  CopyBox(framework::Window* owner, std::string& savedOtherPath)
      : Dialog(owner, "KOPIERENBOX"),
        objects_(this, copy_control::kObjects),
        target_(this, copy_control::kTarget),
        savedOtherPath_(savedOtherPath) {
    Commands(this, {{kHelpButton, &CopyBox::Help}, {kNoButton, &CopyBox::Close}});
  }

 protected:
  void SetupWindow() override {
    savedOtherPath_ = kNothingSaved;
    target_.SetText(InactivePanel().path);
    const PanelState& active = ActivePanel();
    for (int i = 1; i <= active.count; ++i) {
      const PanelEntry& entry = *active.entries[i];
      if (IsCopyable(entry)) objects_.Add((IsDirectory(entry) ? "<VERZ> " : "  ") + entry.name);
    }
  }

  // An unchanged target is accepted at once and needs no path swap. Anything else is tested by
  // really changing into it, then changing back, before the panel path is touched.
  void Ok() override {
    accepted_ = true;
    const std::string typed = target_.Text().substr(0, kMaxTypedTarget);
    if (typed == InactivePanel().path) return EndDialog(1);
    // Adding and then removing the separator makes a bare drive mean its root: "C:" becomes "C:\"
    // and stays so, while "C:\A" comes out unchanged. Empty input becomes "\", which the next line
    // turns into path not found.
    const std::string check = WithoutFinalSeparator(WithFinalSeparator(typed));
    std::string entered;
    int error = check == "\\" ? dos::kPathNotFound : dos::ChangeDirectory(check);
    // Reads back the directory just entered, so a relative entry can be compared and stored as the
    // path DOS reports, not as typed.
    if (!error) error = dos::GetCurrentDirectory(0, entered);
    // Whatever the check found, the copy may only go on from the active directory.
    if (ShowDosError(dos::ChangeDirectory(WithoutFinalSeparator(ActivePanel().path)))) return Refuse();
    // The dialog stays open for another try. The acceptance set at the top must be withdrawn here,
    // because Close ends the dialog without resetting it and would otherwise start the copy.
    if (error) {
      accepted_ = false;
      return TellNoSuchDirectory(Handle(), check);
    }
    if (SameDirectory(entered, ActivePanel().path)) {
      TellSamePaths(Handle());
      return Refuse();
    }
    // Must come before the assignment below, which overwrites the only other copy of the panel's
    // real path.
    savedOtherPath_ = InactivePanel().path;
    InactivePanel().path = WithFinalSeparator(entered);
    EndDialog(1);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.HLP", tandor::shell::kHelpKey, "Kopieren Dialog"); }
  void Close() { EndDialog(2); }
  void Refuse() {
    accepted_ = false;
    EndDialog(2);
  }

  framework::ListBox objects_;
  framework::Edit target_;
  std::string& savedOtherPath_;
  bool accepted_ = false;

 public:
  bool Accepted() const { return accepted_; }
};

bool RunCopyBox(framework::Window* owner, std::string& savedOtherPath) {
  CopyBox box(owner, savedOtherPath);
  box.Execute();
  return box.Accepted();
}

// The marked directory `name` of `source` with its plain subdirectories into `target`.
// False when not all of it was copied (told).
bool CopyTree(const std::string& source, const std::string& target, const std::string& name, bool& cancelAll) {
  // CollectSubdirectories takes no path, so the current directory has to be the tree's root before
  // it is called.
  if (ShowDosError(dos::ChangeDirectory(source + name))) return false;
  ResetPathList();
  bool complete = CollectSubdirectories();
  // The first collected path is the tree's root, and its length cuts the common part off the
  // others. With root "C:\A\OLD" (8 characters) and target "D:\B\", the path "C:\A\OLD\SUB" leaves
  // "\SUB" and goes to "D:\B\OLD\SUB". The root itself leaves an empty rest.
  const std::size_t startLength = PathCount() > 0 ? PathAt(1)->size() : 0;
  for (int i = 1; i <= PathCount() && !cancelAll; ++i) {
    const std::string path = *PathAt(i);
    // A directory that fails does not end the loop; the others are still tried, and the result
    // just records that something is missing. CopyMarkedEntries then keeps the mark.
    if (!CopyDirectoryFiles(path, target + name + path.substr(startLength), cancelAll)) complete = false;
  }
  ReleasePathList();
  if (ShowDosError(dos::ChangeDirectory(WithoutFinalSeparator(source)))) {
    cancelAll = true;  // never go on in another directory
    complete = false;
  }
  if (!complete)
    ShowWarning("Verzeichnis konnte nicht komplett kopiert werden.\r\rDas Verzeichnis wird daher nicht demarkiert!",
                0);
  return complete;
}

// Both paths must end with a separator, because the entry's name is appended directly.
bool CopyEntry(const PanelEntry& entry, const std::string& source, const std::string& target, bool& cancelAll) {
  if (IsDirectory(entry)) return CopyTree(source, target, entry.name, cancelAll);
  SetProgressSource(source + entry.name);
  SetProgressTarget(target + entry.name);
  return CopyOneFile(source + entry.name, target + entry.name, cancelAll);
}

// In panel order, each object that was copied completely losing its mark, until a
// Cancel or the progress window's cancel button.
void CopyMarkedEntries(PanelState& active, const std::string& target) {
  const int count = active.count;
  bool cancelAll = false;  // a question was answered Cancel
  // Two independent stops: cancelAll comes from an answered question or a lost source directory,
  // ProgressAborted from the progress window. Entries not reached keep their marks.
  for (int i = 1; i <= count && !cancelAll && !ProgressAborted(); ++i) {
    PanelEntry& entry = *active.entries[i];
    if (IsCopyable(entry) && CopyEntry(entry, active.path, target, cancelAll)) entry.marked = 0;
  }
}

}  // namespace

void CopyObjects(ProgramState& state, framework::Window* owner) {
  if (!MarkSomething(state.ActivePanel())) return TellNothingToCopy();
  if (state.ActivePanel().path == state.InactivePanel().path) return TellSamePaths(state.mainWindow);
  std::string savedOtherPath = kNothingSaved;
  if (!RunCopyBox(owner, savedOtherPath)) {
    // Keeps CopyCommand from reading the other panel again when the dialog was not accepted.
    state.filesChanged = false;
    return;
  }
  // Repaints the area the closed dialog had covered now, before the long copy begins.
  user::UpdateWindow(state.mainWindow);
  state.filesChanged = true;
  OpenProgress("Ich kopiere...");
  CopyMarkedEntries(state.ActivePanel(), state.InactivePanel().path);
  // Also runs after a cancelled copy. It must precede the re-read in CopyCommand, which would
  // otherwise take the typed directory as the panel's own.
  if (savedOtherPath != kNothingSaved) {
    state.InactivePanel().path = savedOtherPath;
    InvalidatePanelHeader(state.leftActive ? Side::Right : Side::Left);  // it showed the typed target
  }
  CloseProgress();
}

void CopyCommand(ProgramState& state) {
  CopyObjects(state, framework::Window::FromHandle(state.mainWindow));
  // The side opposite the active one is read, as its directory is the usual target. The active
  // panel is only repainted, to show the marks that were removed.
  if (state.filesChanged) ReadPanelFromPath(state.leftActive ? Side::Right : Side::Left);
  InvalidatePanel(Side::Left);
  InvalidatePanel(Side::Right);
  SyncScrollBar();
}

}  // namespace wtndr
