/*
 * Deletes the marked entries of the active panel, with one confirmation for the whole list and
 * further questions for attributed files and directories that are not empty. DeleteObjects sends
 * each entry through DeleteObject to the file or the directory branch, and a tree is emptied of
 * files before its directories are removed. Two stops run through the calls: cancelAll from a
 * question, and the progress window's abort state, which is polled before each step. DeleteCommand
 * then reads the panel again and restores the marks of entries the abort left alone.
 */
#include "fileops/delete.h"

#include <algorithm>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/build_variant.h"
#include "core/program_state.h"
#include "fileops/file_copy.h"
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
#include "resources/wtndr/dialogs_delete.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

// The bits that make DOS refuse an erase. Archive is not among them, so a file with only that bit
// is erased directly.
constexpr std::uint8_t kProtection = dos::kReadOnly | dos::kHidden | dos::kSystem;

// Lists the marked entries and remembers whether Yes was pressed. The caller asks Accepted()
// rather than the dialog's result code, so closing it in another way counts as a refusal.
class DeleteConfirmation : public framework::Dialog {
 public:
  DeleteConfirmation(framework::Window* parent, const PanelState& panel)
      : Dialog(parent, "LOESCHEN"), list_(this, delete_control::kList), panel_(panel) {
    Commands(this, {{kYesButton, &DeleteConfirmation::Yes},
                    {kNoButton, &DeleteConfirmation::No},
                    {kHelpButton, &DeleteConfirmation::Help}});
  }

 protected:
  void SetupWindow() override {
    for (int i = 1; i <= panel_.count; ++i) {
      const PanelEntry& entry = *panel_.entries[i];
      if (!entry.marked || entry.name == "..") continue;
      list_.Add((IsDirectory(entry) ? "<VERZ>  " : "  ") + entry.name);
    }
  }

 private:
  void Yes() {
    accepted_ = true;
    EndDialog(6);
  }
  void No() { EndDialog(7); }
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Dialogfenster löschen"_ansi); }

  framework::ListBox list_;
  const PanelState& panel_;
  bool accepted_ = false;

 public:
  bool Accepted() const { return accepted_; }
};

// The second button is the default, so in a yes/no question a hasty Enter means No.
int Ask(user::WindowHandle owner, std::string_view text, std::string_view caption, unsigned buttons) {
  return framework::BeepedBox(owner, text, caption, buttons | mb::kIconQuestion | mb::kSecondDefault);
}

void Exclaim(user::WindowHandle owner, std::string_view text, std::string_view caption) {
  framework::BeepedBox(owner, text, caption, mb::kIconExclamation);
}

bool Confirmed(user::WindowHandle owner, const PanelState& panel) {
  DeleteConfirmation dialog(framework::Window::FromHandle(owner), panel);
  dialog.Execute();
  return dialog.Accepted();
}

// Done and interrupted pass without a message: the first needs none, and the second was the user's
// own choice.
void TellResult(DeleteResult result) {
  if (result == DeleteResult::kDirectoryNotDeleted)
    Exclaim(user::GetActiveWindow(), "Konnte Verzeichnis nicht löschen, weil das Verzeichnis nicht leer war."_ansi,
            "Fehler 1");
  else if (result == DeleteResult::kFileNotDeleted)
    Exclaim(user::GetActiveWindow(), "Konnte Datei nicht löschen, weil...."_ansi, "Fehler 2");
}

// The file goes with its protection taken off; when it cannot go, it keeps its attributes.
int EraseFile(const std::string& path, std::uint8_t attributes) {
  // Attributes 0x21 (read-only and archive) are set to 0x20, the file is erased, and 0x21 is put
  // back if that fails. With 0x20 alone no attribute call is made.
  const bool protectedFile = attributes & kProtection;
  if (protectedFile) static_cast<void>(dos::SetAttributes(path, dos::kArchive));  // the erase tells
  int error = dos::Erase(path);
  if (error && protectedFile) static_cast<void>(dos::SetAttributes(path, attributes));  // the erase's error counts
  return error;
}

// Links to directories carry the system bit and are never entered; a real directory with
// the system bit is treated like them and reported when it does not go.
bool IsWalkedDirectory(std::uint8_t attributes) {
  return (attributes & dos::kDirectory) && !(attributes & dos::kSystem);
}

// Entries of `directory` except "." and "..".
int ListEntries(const std::string& directory, std::vector<dos::FindData>& entries) {
  // The list is gathered completely before the caller erases anything, so deletions do not disturb
  // a running search. Running out of matches is the normal end and becomes kOk; another error is
  // passed on and the caller drops the partial list.
  dos::FindData found;
  int error = dos::FindFirst(directory + "\\*.*", 0x3F, found);
  for (; error == dos::kOk; error = dos::FindNext(found))
    if (found.name != "." && found.name != "..") entries.push_back(found);
  return error == dos::kNoMoreFiles || error == dos::kFileNotFound ? dos::kOk : error;
}

// Carried by reference through the whole recursion, so directories at all depths end up on one
// stack.
struct TreeRemoval {
  TreeContent content;
  RemovalStack entered;
};

// Deletes the files below `directory` and records every directory entered. False at the
// first failure (shown) or at a cancel: nothing further is touched.
bool EmptyDirectory(TreeRemoval& tree, const std::string& directory) {
  std::vector<dos::FindData> entries;
  if (ShowDosError(ListEntries(directory, entries))) return false;
  // Pushed before its subdirectories are visited, so a parent lies below its children on the stack
  // and is popped after them.
  tree.entered.Push(directory);
  for (const dos::FindData& entry : entries) {
    const std::string path = directory + "\\" + entry.name;
    if (IsWalkedDirectory(entry.attr)) {
      SetProgressSource(std::string("lösche Verzeichnis: "_ansi) + entry.name);
      // A read-only directory could refuse its removal later, so the bit is taken off before
      // descending. A failure here is ignored, because RemoveDirectory in DeleteTree reports it.
      if (entry.attr & dos::kReadOnly) static_cast<void>(dos::SetAttributes(path, dos::kDirectory));  // removal tells
      if (!EmptyDirectory(tree, path)) return false;
      continue;
    }
    // Reached by everything that is not walked, links included. It stands before the erase so that
    // in this mode nothing but directories can be removed.
    if (tree.content == TreeContent::kDirectoriesOnly) return false;
    SetProgressTarget(std::string("lösche Datei: "_ansi) + entry.name);
    ProgressStep(0);
    // Asked directly before the erase, so a cancel still spares the file just named in the
    // progress window.
    if (ProgressAborted()) return false;
    if (ShowDosError(EraseFile(path, entry.attr))) return false;
  }
  return true;
}

// With confirmations switched off, consent is taken as given and the tree goes without a question.
bool ConfirmedNotEmpty(const std::string& name) {
  if (!Program().confirmCommands) return true;
  return Ask(user::GetActiveWindow(),
             "Das Verzeichnis ist nicht leer!\rSoll ich das Verzeichnis trotzdem, mit allem was drin ist, löschen?"_ansi,
             name, mb::kYesNo) == user::answer::kYes;
}

// Tries the mildest way first. An empty directory goes at once, without a question; a link is
// erased as an entry; only what is left leads to the question and the removal of the tree.
DeleteResult DeleteDirectory(const std::string& path, const PanelEntry& entry) {
  const std::string directory = path + entry.name;
  if (dos::RemoveDirectory(directory) == dos::kOk) return DeleteResult::kDone;
  // A link to a directory goes as a link; a real directory refuses this.
  if ((entry.attributes & dos::kSystem) && dos::Erase(directory) == dos::kOk) return DeleteResult::kDone;
  // A No returns done, so no failure is reported and the entry is not marked again.
  if (!ConfirmedNotEmpty(entry.name)) return DeleteResult::kDone;
  SetProgressSource("Lösche das Verzeichnis:"_ansi);
  SetProgressTarget(directory);
  ProgressStep(0);
  if (ProgressAborted()) return DeleteResult::kInterrupted;
  if (DeleteTree(directory)) return DeleteResult::kDone;
  // DeleteTree answers false both for a failure and for a cancel. The abort state tells them
  // apart: a cancel keeps the mark, a failure brings the message.
  return ProgressAborted() ? DeleteResult::kInterrupted : DeleteResult::kDirectoryNotDeleted;
}

user::WindowHandle AttributeQuestionOwner() { return multimediaBuild ? user::GetActiveWindow() : Program().mainWindow; }

// Matches by name because positions may have shifted in the re-read. A name no longer in the panel
// is simply not found.
void MarkAgain(PanelState& panel, const std::vector<std::string>& names) {
  for (int i = 1; i <= panel.count; ++i)
    if (std::find(names.begin(), names.end(), panel.entries[i]->name) != names.end()) panel.entries[i]->marked = 1;
}

}  // namespace

void DeleteCommand(ProgramState& state) {
  // The names come back as copies, since the re-read below renews the panel's entries. Marks are
  // set after that re-read; set earlier, they would be lost with it.
  const std::vector<std::string> stillMarked = DeleteObjects(state, state.mainWindow);
  RefreshPanels(state.filesChanged);
  if (!stillMarked.empty()) {
    MarkAgain(state.ActivePanel(), stillMarked);
    InvalidatePanel(state.leftActive ? Side::Left : Side::Right);
  }
  SyncScrollBar();
}

std::vector<std::string> DeleteObjects(ProgramState& state, user::WindowHandle owner) {
  // Whatever happens, the panel is read anew: even a refusal leaves no mark behind.
  state.filesChanged = true;
  PanelState& panel = state.ActivePanel();
  if (!MarkSomething(panel)) {
    Exclaim(state.mainWindow, "Häh??,\rdafür hab´ ich kein Verständnis mehr..\r\rNe, ne, ne, so nicht!"_ansi,
            "falscher Fehler");
    return {};
  }
  if (!Confirmed(owner, panel)) return {};
  user::UpdateWindow(state.mainWindow);
  state.filesChanged = true;
  OpenProgress("Ich lösche...."_ansi);
  std::vector<std::string> untouched;
  bool cancelAll = false;  // a question was answered Cancel
  // The two stops differ here. After an abort the loop runs on and collects the remaining marked
  // entries untried: with five marked and a cancel before the third, entries 3, 4 and 5 are
  // returned. cancelAll ends the loop at once, so later entries are not returned for marking.
  for (int i = 1, n = panel.count; i <= n && !cancelAll; ++i) {
    const PanelEntry& entry = *panel.entries[i];
    if (!entry.marked) continue;
    const DeleteResult result =
        ProgressAborted() ? DeleteResult::kInterrupted : DeleteObject(panel.path, entry, cancelAll);
    if (result == DeleteResult::kInterrupted) untouched.push_back(entry.name);
    TellResult(result);
  }
  CloseProgress();
  return untouched;
}

DeleteResult DeleteObject(const std::string& path, const PanelEntry& entry, bool& cancelAll) {
  const bool directory = IsDirectory(entry);
  SetProgressSource(directory ? "Lösche das Verzeichnis:"_ansi : "Lösche die Datei:"_ansi);
  SetProgressTarget(path + entry.name);
  ProgressStep(0);
  // Nothing has been touched yet, so an abort here can be reported as interrupted and the entry
  // marked again.
  if (ProgressAborted()) return DeleteResult::kInterrupted;
  if (directory) return DeleteDirectory(path, entry);
  return DeleteFileChecked(path, entry.name, static_cast<std::uint8_t>(entry.attributes), cancelAll);
}

// Each set bit adds its own part, so hidden plus read-only gives "-H--R-".
std::string AttributeQuestionText(std::uint8_t attributes) {
  std::string text = "Die Datei hat die Attribute:\r        ";
  if (attributes & dos::kHidden) text += "-H-";
  if (attributes & dos::kReadOnly) text += "-R-";
  if (attributes & dos::kSystem) text += "-S-";
  if (attributes & dos::kArchive) text += "-A-";
  return text.append("\r\rTrotzdem löschen ??"_ansi);
}

DeleteResult DeleteFileChecked(const std::string& path, const std::string& name, std::uint8_t attributes,
                               bool& cancelAll) {
  // Compares the whole value: 0x20 (archive) passes without a question, while 0x21 (read-only and
  // archive) is asked about.
  if (attributes != 0 && attributes != dos::kArchive && Program().confirmCommands) {
    const int answer = Ask(AttributeQuestionOwner(), AttributeQuestionText(attributes), std::string("lösche: "_ansi) + name,
                           mb::kYesNoCancel);
    if (answer == user::answer::kNo) return DeleteResult::kDone;
    // Anything other than Yes or No, such as Cancel, stops the whole operation. It still returns
    // done, because this file was kept by the user's answer and needs no message.
    if (answer != user::answer::kYes) {
      cancelAll = true;
      return DeleteResult::kDone;
    }
  }
  if (ShowDosError(EraseFile(path + name, attributes))) return DeleteResult::kFileNotDeleted;
  return DeleteResult::kDone;
}

bool DeleteTree(const std::string& directory, TreeContent content) {
  TreeRemoval tree{content, {}};
  // First pass: files go and directories are only recorded. If it stops early, no directory has
  // been removed yet, though files erased before that point are gone.
  if (!EmptyDirectory(tree, directory)) return false;
  // Second pass, deepest first: directories entered as A, A\B, A\C are removed as A\C, A\B, A, so
  // each is already empty when its turn comes.
  while (!tree.entered.Empty())
    if (ShowDosError(dos::RemoveDirectory(tree.entered.Pop()))) return false;
  return true;
}

}  // namespace wtndr
