/*
 * Searches the current drive for file names that fit a typed pattern, lists the hits and takes the
 * active panel to the one chosen. The pattern box stores the mask in the program state;
 * SearchCommand then empties the shared path list, and the recursive walk fills it while the
 * progress window is open. The hits box reads that list by position and hands back one full path,
 * which is split again to change directory and find the entry. The list has to stay filled until
 * the box has closed, so it is released last.
 */
#include "fileops/search.h"

#include <algorithm>
#include <optional>

#include "boxes/progress.h"
#include "core/build_variant.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/path_list.h"
#include "core/program_state.h"
#include "fileops/file_info.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_search.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr std::size_t kMaxTypedPattern = 19;
constexpr int kEntriesPerStep = 10;

void OpenHelp(const char* keyword) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, keyword); }

// SUCHENDATEIENBOX: the pattern 286; No (7) ends it like Cancel.
class PatternBox : public framework::Dialog {
 public:
  explicit PatternBox(ProgramState& state)
      : Dialog(framework::Window::FromHandle(state.mainWindow), "SUCHENDATEIENBOX"),
        pattern_(this, search_control::kPattern),
        state_(state) {
    Commands(this, {{kHelpButton, &PatternBox::Help}, {kNoButton, &PatternBox::Cancel}});
  }

 protected:
  void SetupWindow() override { pattern_.SetText(state_.searchMask); }
  void Ok() override {
    // Written back to the program state, so the next search opens with this mask; cancelling
    // leaves the old one.
    state_.searchMask = pattern_.Text().substr(0, kMaxTypedPattern);
    EndDialog(1);
  }

 private:
  void Help() { OpenHelp("Dateisuche"); }

  framework::Edit pattern_;
  ProgramState& state_;
};

// The progress window's cancel stops the walk like the limit does: what was found so far
// is listed.
struct Walk {
  std::string pattern;
  int hits = 0;
  int entries = 0;
  // Exactly 1650 hits still count as a complete search. The 1651st ends the walk, and it is
  // already in the path list by then.
  bool Ended() const { return hits > kMaxSearchHits || ProgressAborted(); }
};

void RecordHit(Walk& walk, const std::string& directory, const std::string& name) {
  ++walk.hits;
  AppendPath(directory + name);
  SetProgressTarget("gefunden: " + name);
}

void CountEntry(Walk& walk) {
  // The counter lives in the Walk, which all levels of the recursion share, so a step comes after
  // every tenth entry counted, wherever in the tree it was met.
  if (++walk.entries < kEntriesPerStep) return;
  walk.entries = 0;
  ProgressStep(0);
}

// `directory` ends in "\". Only plain directories are entered: links to directories carry
// the system bit and are never followed. A directory whose path DOS cannot take shows no
// entries.
void SearchDirectory(Walk& walk, const std::string& directory) {
  // Each level has its own find data, so the outer search goes on where it stood once a
  // subdirectory is done.
  dos::FindData found;
  for (int error = dos::FindFirst(directory + "*.*", 0x3F, found, dos::FindDetail::Kinds);
       error == dos::kOk && !walk.Ended(); error = dos::FindNext(found)) {
    // The attributes must be the directory bit and nothing else. A hidden directory fails this
    // test, and the mask in the next branch keeps it from being taken for a file.
    if (found.attr == dos::kDirectory) {
      // Entering "." or ".." would walk the same directories again without end.
      if (found.name != "." && found.name != "..") {
        SetProgressSource("durchsuche Verzeichnis: " + found.name);
        SearchDirectory(walk, directory + found.name + "\\");
      }
    } else if (!(found.attr & (dos::kDirectory | dos::kVolumeLabel)) && FitsSearchPattern(walk.pattern, found.name)) {
      RecordHit(walk, directory, found.name);
    }
    // Checked again after a hit or a return from below, so that a stop unwinds all levels without
    // counting further entries.
    if (walk.Ended()) return;
    CountEntry(walk);
  }
}

// The whole current drive, from its root; the hits go into the path list.
void SearchDrive(const std::string& pattern) {
  Walk walk{pattern};
  // Drive 0 is A, so drive 2 gives "C:\", already with the final backslash the walk needs for
  // joining names.
  SearchDirectory(walk, std::string(1, static_cast<char>('A' + dos::CurrentDrive())) + ":\\");
  user::SetCursor("sand");
  if (walk.hits > kMaxSearchHits)
    ShowWarning("Mehr als 1650 Einträge auf Suchmaske gefunden.\rSoviele kann ich nicht darstellen, aber ich zeige "
                "die gefundenen Einträge an."_ansi,
                0);
}

std::string SizeLine(const std::string& path) {
  dos::Handle handle = 0;
  if (dos::Open(path, dos::OpenMode::Read, handle) != dos::kOk) return "nicht lesbar";
  std::int32_t size = 0;
  const int error = dos::FileSize(handle, size);
  // Closed before the error is looked at, so the handle is given back in both cases.
  dos::CloseAfterReading(handle);
  return error == dos::kOk ? std::to_string(size) + " Byte(s)" : "nicht lesbar";
}

// The build without sound has no information dialog: a plain box tells path, name and size.
void ShowFileFacts(const FoundPath& found) {
  const std::string text = "\rPfad: " + found.directory + "\rName: " + found.name + "\r\r" +
                           std::string("Größe: "_ansi) + SizeLine(found.directory + found.name);
  framework::MessageBox(user::GetActiveWindow(), text, "Info über..."_ansi, 0);
}

// GEFUNDENBOX: the hits in list 268, their number in 273. OK hands back the chosen path.
class FoundFilesBox : public framework::Dialog {
 public:
  FoundFilesBox()
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "GEFUNDENBOX"),
        list_(this, search_control::kHits),
        count_(this, search_control::kCount) {
    Commands(this, {{kHelpButton, &FoundFilesBox::Help}, {search_control::kInformation, &FoundFilesBox::Information}});
  }

  const std::string& Chosen() const { return chosen_; }

 protected:
  void SetupWindow() override {
    const int count = PathCount();
    // Path positions run from 1 while the list box selects from 0, so path 1 is the row selected
    // next.
    for (int i = 1; i <= count; ++i) list_.Add(PathAt(i).value_or(""));
    list_.Select(0);
    count_.SetText(std::to_string(count));
  }
  void Ok() override {
    const std::optional<std::string> chosen = Selected();
    // OK without a selected row ends with 2, which ShowResult treats like a cancel because it acts
    // on 1 alone.
    if (!chosen) return EndDialog(2);
    // Copied out of the list box before the dialog ends, since the caller asks for it afterwards.
    chosen_ = *chosen;
    EndDialog(1);
  }

 private:
  std::optional<std::string> Selected() const {
    const int selection = list_.Selection();
    if (selection < 0) return std::nullopt;
    return list_.ItemText(selection);
  }
  void Help() { OpenHelp("Dialog gefundene Dateien"); }
  void Information() {
    const std::optional<std::string> chosen = Selected();
    if (!chosen) return;
    const FoundPath found = SplitFoundPath(*chosen);
    if (multimediaBuild)
      FoundFileInfo(found.directory + found.name, found.name);
    else
      ShowFileFacts(found);
  }

  framework::ListBox list_;
  framework::Static count_;
  std::string chosen_;
};

// 0 when the panel has no such entry.
int EntryIndex(const PanelState& panel, const std::string& name) {
  for (int i = 1; i <= panel.count; ++i)
    if (panel.entries[static_cast<std::size_t>(i)]->name == name) return i;
  return 0;
}

// The active panel shows the file's directory with the bar on the file. What has gone
// since the search is told: a directory leaves the panel in its own directory, a file the
// bar on the first entry.
void ShowInActivePanel(const std::string& path) {
  const FoundPath found = SplitFoundPath(path);
  // The change of directory has to come before the reading, which takes whatever directory is
  // current. When it fails, the panel is read from where DOS still stands.
  const bool entered = dos::ChangeDirectory(DirectoryToEnter(found)) == dos::kOk;
  ReadPanelFromCurrentDirectory(0, Program().leftActive ? Side::Left : Side::Right);
  PanelState& panel = ActivePanel();
  // Without the right directory the name is not looked up: a file of the same name elsewhere would
  // pass for the hit.
  const int index = entered ? EntryIndex(panel, found.name) : 0;
  const PanelView view = ViewShowingEntry(std::max(index, 1), panel.count);
  panel.top = static_cast<std::int16_t>(view.top);
  panel.bottom = static_cast<std::int16_t>(view.bottom);
  panel.cursorRow = static_cast<std::int16_t>(view.cursorRow);
  RefreshPanels(false);
  SyncScrollBar();
  if (index == 0)
    framework::BeepedBox(Program().mainWindow,
                         (entered ? path : DirectoryToEnter(found)) + " ist nicht mehr vorhanden.", "Hinweis:",
                         mb::kIconExclamation);
}

void ShowResult() {
  if (PathCount() == 0) {
    framework::BeepedBox(Program().mainWindow, "Ich habe keinen Eintrag zur Suchmaske gefunden.", "Hinweis:",
                         mb::kIconExclamation);
    return;
  }
  FoundFilesBox box;
  if (box.Execute() == 1) ShowInActivePanel(box.Chosen());
}

// A long list takes a while to free, so the user is asked to wait.
void ReleaseHits() {
  user::UpdateWindow(Program().mainWindow);
  OpenProgress("Speicher-Manager");
  user::SetCursor("sand");
  SetProgressSource("freigeben des Speichers...");
  SetProgressTarget("bitte einen Moment Geduld.");
  ReleasePathList();
  user::SetCursor("zeiger");
  CloseProgress();
}

}  // namespace

void SearchCommand(ProgramState& state) {
  if (PatternBox(state).Execute() == 1) {
    user::UpdateWindow(state.mainWindow);
    OpenProgress("Ich suche nach: " + state.searchMask);
    // Emptied before the walk, which only appends; older paths would otherwise show up among the
    // hits.
    ResetPathList();
    SearchDrive(state.searchMask);
    CloseProgress();
    user::UpdateWindow(state.mainWindow);
    user::SetCursor("sand");
    ShowResult();
  }
  // Runs after a cancelled pattern box as well, when there may be nothing to free.
  ReleaseHits();
}

// Each file counts once, even where several of the forms fit it.
bool FitsSearchPattern(std::string_view pattern, std::string_view name) {
  const std::size_t dot = name.find('.');
  // Without a dot the whole name is the name part and the extension is empty.
  const std::string_view namePart = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  const std::size_t length = pattern.size();
  if (pattern == "*.*") return true;
  // "*.TXT" compares "TXT" with the extension, and "*." fits names without one. The min keeps
  // substr from throwing on a lone "*", which is shorter than the two characters skipped.
  if (pattern.starts_with('*') && pattern.substr(std::min<std::size_t>(2, length)) == extension) return true;
  if (length > 2 && pattern.ends_with(".*") && pattern.substr(0, length - 2) == namePart) return true;
  // "WIN*.*" is 6 long, so the first 3 characters count: "WINDOWS" is cut to "WIN" and fits, while
  // "WI" stays shorter and does not.
  if (length > 2 && pattern.ends_with("*.*") && pattern.substr(0, length - 3) == namePart.substr(0, length - 3))
    return true;
  // "WIN*" compares 3 characters in the same way. A lone "*" compares two empty strings and so
  // fits every name.
  if (pattern.find('.') == std::string_view::npos && pattern.ends_with('*') &&
      pattern.substr(0, length - 1) == namePart.substr(0, length - 1))
    return true;
  return !pattern.empty() && name == pattern;
}

FoundPath SplitFoundPath(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  // "C:\DOS\EDIT.COM" has its last backslash at index 6, so the name starts at 7. A path without a
  // backslash is all name, with an empty directory.
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart))};
}

std::string DirectoryToEnter(const FoundPath& found) {
  // "C:\" is 3 long and stays whole, as "C:" alone would mean the drive's current directory;
  // "C:\DOS\" becomes "C:\DOS".
  if (found.directory.size() > 3 && found.directory.ends_with('\\'))
    return found.directory.substr(0, found.directory.size() - 1);
  return found.directory;
}

PanelView ViewShowingEntry(int index, int count) {
  // With 20 rows, entry 25 gives top 6, bottom 25 and row 20. Entry 5 of 12 gives top 1, bottom 12
  // and row 5. The index must not exceed the count, since bottom is taken from it here.
  if (index >= kPanelRows) return {index - kPanelRows + 1, index, kPanelRows};
  return {1, std::min(kPanelRows, count), index};
}

}  // namespace wtndr
