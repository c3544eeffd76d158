/*
 * Sets, clears and draws the marks on panel entries, either for the entry under the bar or for
 * those that match a pattern. The toggling commands draw the changed sign at once and flip the
 * flag, while the pattern dialogs change only flags through ApplyMarkPattern and leave the drawing
 * to a repaint. The kind switches and the last pattern live in the program state, so the next
 * dialog opens with them.
 */
#include "panels/marking.h"

#include <string>

#include "core/program_state.h"
#include "panels/navigation.h"
#include "panels/panel_display.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_marking.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace gdi = tandor::gdi;
namespace user = tandor::user;

constexpr std::uint16_t kDirectoryBit = 0x10;
constexpr std::size_t kMaxPatternLength = 254;

Side ActiveSide() { return Program().leftActive ? Side::Left : Side::Right; }

// An 8.3 name split at its dot; a name without one has an empty extension.
std::string_view NamePart(std::string_view name) { return name.substr(0, name.find('.')); }
std::string_view ExtensionPart(std::string_view name) {
  const std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

// Mark assigns rather than adds: a matching entry whose kind is switched off loses a mark it had.
// With directories off, marking "*.*" clears the marked directories.
std::uint8_t ValueFor(const PanelEntry& entry, PatternAction action) {
  return action == PatternAction::Mark && KindSelected(entry.name, entry.attributes) ? 1 : 0;
}

template <typename Matches>
void SetMatching(PanelState& panel, PatternAction action, Matches matches) {
  for (int i = 1; i <= panel.count; ++i) {
    PanelEntry& entry = *panel.entries[static_cast<std::size_t>(i)];
    if (matches(entry)) entry.marked = ValueFor(entry, action);
  }
}

// "»" written over the mark's place: in the panel colour it shows, in white it erases.
void DrawMarkSign(Side side, int row, bool show) {
  gdi::DeviceContext dc = user::GetClientContext(Program().mainWindow);
  dc.SetTextColor(show ? Program().textColour : gdi::colors::kWhite);
  dc.SetBackColor(gdi::colors::kWhite);
  // The opaque mode fills the character cell with white, which is how the erasing call removes the
  // old sign.
  dc.SetBackgroundMode(gdi::BackgroundMode::Opaque);
  dc.SetTextAlign(gdi::TextAlign::Left);
  dc.TextOut(PanelLeft(side) + 25, row * RowHeight() + 26, "»"_ansi);
}

// The mark flips and is drawn between two inversions of the bar; ".." is never marked.
void ToggleEntryUnderBar() {
  PanelState& panel = ActivePanel();
  PanelEntry& entry = EntryUnderCursor(panel);
  if (entry.name == "..") return;
  const Side side = ActiveSide();
  // The bar is off while the sign is drawn, since DrawMarkSign paints on plain white, and is put
  // back afterwards.
  InvertBar(side);
  // The test reads the mark before the flip below: an unmarked entry is about to get its sign.
  DrawMarkSign(side, panel.cursorRow, entry.marked == 0);
  InvertBar(side);
  entry.marked = entry.marked == 0 ? 1 : 0;
}

// The Down key's movement without its scroll-bar update.
void MoveBarDownKeepingScrollBar() {
  // LineDown syncs the scroll bar after a move, so the old position is saved here and put back. On
  // the last entry LineDown does nothing and the same value is written again.
  const int position = user::GetScrollPos(Program().scrollBar);
  LineDown(Program());
  user::SetScrollPos(Program().scrollBar, position);
}

// PLUSBOX and MINUSBOX: pattern field 39, "&Dateien" 38, "&Verzeichnisse" 37.
class PatternDialog : public framework::Dialog {
 public:
  PatternDialog(const char* resource, PatternAction action, const char* helpKeyword)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), resource),
        pattern_(this, pattern_control::kPattern),
        files_(this, pattern_control::kFiles),
        directories_(this, pattern_control::kDirectories),
        action_(action),
        helpKeyword_(helpKeyword) {
    Commands(this, {{kHelpButton, &PatternDialog::Help}, {kNoButton, &PatternDialog::Cancel}});
  }

 protected:
  void SetupWindow() override {
    pattern_.SetText(Program().searchMask);
    files_.SetCheck(Program().markFiles ? 1 : 0);
    directories_.SetCheck(Program().markDirectories ? 1 : 0);
  }

  void Ok() override {
    // The switches are stored before the pattern is applied because KindSelected reads them from
    // the program state, not from the check boxes.
    Program().markFiles = files_.GetCheck() != 0;
    Program().markDirectories = directories_.GetCheck() != 0;
    if (!Program().markFiles && !Program().markDirectories) {
      framework::BeepedBox(user::GetActiveWindow(),
                           "Sie müssen wenigstens Dateien oder Verzeichnisse markieren. Sie haben keines von "
                           "beiden gewählt. Ich setze Dateien."_ansi,
                           "Fehler", user::mb::kIconStop);
      // Nothing is marked yet: the dialog stays open with the box ticked, and the next OK takes
      // the new setting.
      files_.SetCheck(1);
      return;
    }
    Program().searchMask = pattern_.Text().substr(0, kMaxPatternLength);
    if (ApplyMarkPattern(ActivePanel(), Program().searchMask, action_)) {
      EndDialog(1);
      return;
    }
    const int answer = framework::BeepedBox(this, "\rIch kann das Auswahlmuster so nicht bearbeiten.",
                                            "falscher Fehler", user::mb::kIconStop | user::mb::kRetryCancel);
    // Retry keeps the dialog open with the typed pattern for correction; another answer closes it
    // with the marks unchanged.
    if (answer != user::answer::kRetry) EndDialog(2);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, helpKeyword_); }

  framework::Edit pattern_;
  framework::CheckBox files_;
  framework::CheckBox directories_;
  PatternAction action_;
  // Only the pointer is kept, so the keyword must outlive the dialog; the callers pass string
  // literals.
  const char* helpKeyword_;
};

void RunPatternDialog(const char* resource, PatternAction action, const char* helpKeyword) {
  PatternDialog(resource, action, helpKeyword).Execute();
  // The repaint is requested however the dialog ended, even after a cancel.
  InvalidatePanel(ActiveSide());
}

}  // namespace

bool KindSelected(std::string_view name, std::uint16_t attributes) {
  if (name == "..") return false;
  return (attributes & kDirectoryBit) ? Program().markDirectories : Program().markFiles;
}

bool ApplyMarkPattern(PanelState& panel, std::string_view pattern, PatternAction action) {
  // "*.*" runs on into the extension branch below, where the extension "*" fits no DOS name, so
  // the marks set here stay and the result is true.
  if (pattern == "*.*") SetMatching(panel, action, [](const PanelEntry&) { return true; });
  const std::size_t starDot = pattern.find("*.");
  // A star right before a dot is accepted only at the very start: "TE*.DOC" has it at index 2 and
  // is refused.
  if (starDot != std::string_view::npos && starDot > 0) return false;
  if (pattern.size() >= 3 && pattern.front() == '*') {
    const std::string_view extension = pattern.substr(2);
    SetMatching(panel, action, [extension](const PanelEntry& e) { return ExtensionPart(e.name) == extension; });
    return true;
  }
  if (pattern.size() >= 3 && pattern.ends_with(".*")) {
    // "TEXT.*" leaves TEXT, which matches TEXT.DOC and also a plain TEXT.
    const std::string_view namePart = pattern.substr(0, pattern.size() - 2);
    SetMatching(panel, action, [namePart](const PanelEntry& e) { return NamePart(e.name) == namePart; });
    return true;
  }
  return false;
}

void ToggleMarkAndMoveDown(ProgramState& state) {
  // An empty panel has no entry under the bar to toggle.
  if (state.ActivePanel().count == 0) return;
  ToggleEntryUnderBar();
  MoveBarDownKeepingScrollBar();
}

void ToggleMarkInPlace(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  ToggleEntryUnderBar();
}

void MarkByPattern(ProgramState&) { RunPatternDialog("PLUSBOX", PatternAction::Mark, "markieren"); }
void UnmarkByPattern(ProgramState&) { RunPatternDialog("MINUSBOX", PatternAction::Unmark, "demarkieren"); }

}  // namespace wtndr
