/*
 * Puts the settings of the options menu to the user and carries the answers into the program
 * state. The confirmation switch and the mouse-button swap use one question dialog that returns
 * the answer as its result, while the sort dialog writes the state itself when OK is pressed. The
 * colour comes from the common colour chooser and is the one setting written to the configuration
 * file here. After the sort dialog or a new colour the panels are drawn again.
 */
#include "frame/options.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/configuration.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/gdi/color.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/mouse.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/common_dialogs.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_options.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace gdi = tandor::gdi;
namespace user = tandor::user;

constexpr int kExclamationBeep = 48;

framework::Window* MainWindowObject() { return framework::Window::FromHandle(Program().mainWindow); }

void HelpOn(std::string_view keyword) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, keyword); }

// A dialog of Yes (6), No (7) and Help (998) that ends with the answer; Cancel ends with 2.
class QuestionDialog : public framework::Dialog {
 public:
  QuestionDialog(const char* resource, std::string_view helpKeyword)
      : Dialog(MainWindowObject(), resource), helpKeyword_(helpKeyword) {
    Commands(this, {{user::answer::kYes, &QuestionDialog::Yes},
                    {user::answer::kNo, &QuestionDialog::No},
                    {kHelpButton, &QuestionDialog::Help}});
  }

 private:
  void Yes() { EndDialog(user::answer::kYes); }
  void No() { EndDialog(user::answer::kNo); }
  // Leaves the dialog open, so the question can still be answered afterwards.
  void Help() { HelpOn(helpKeyword_); }

  // A view, not a copy: the text has to live until Execute returns, which holds for the arguments
  // of Ask even when they are temporaries.
  std::string_view helpKeyword_;
};

int Ask(const char* resource, std::string_view helpKeyword) {
  return QuestionDialog(resource, helpKeyword).Execute();
}

// The second question guards turning every confirmation off; No and Cancel keep them.
void SwitchConfirmationsOff(ProgramState& state) {
  user::MessageBeep(kExclamationBeep);
  // Nothing is left to turn off, so there is no second question; the beep has sounded by then.
  if (!state.confirmCommands) return;
  // No is the default button, so a hasty Enter keeps the confirmations.
  const int answer = framework::MessageBox(
      state.mainWindow, "Sind Sie wirklich sicher, daß Sie ALLE Bestätigungsfenster abschalten möchten?"_ansi,
      "Nachfrage", user::mb::kYesNoCancel | user::mb::kIconExclamation | user::mb::kSecondDefault);
  if (answer == user::answer::kYes) state.confirmCommands = false;
}

// Radio buttons 101 "by name", 102 "by extension", 103 "ascending", 104 "descending".
class SortDialog : public framework::Dialog {
 public:
  explicit SortDialog(ProgramState& state)
      : Dialog(MainWindowObject(), "SORTIERBOX"),
        byName_(this, sort_control::kByName),
        byExtension_(this, sort_control::kByExtension),
        ascending_(this, sort_control::kAscending),
        descending_(this, sort_control::kDescending),
        state_(state) {
    Commands(this, {{kHelpButton, &SortDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    (state_.sortAscending ? ascending_ : descending_).SetCheck(2);
    (state_.sortByExtension ? byExtension_ : byName_).SetCheck(2);
  }

  // Each pair is read through one button: name not checked means extension, descending not checked
  // means ascending. Cancel does not come through here and leaves the order as it was.
  void Ok() override {
    state_.sortByExtension = byName_.GetCheck() == 0;
    state_.sortAscending = descending_.GetCheck() == 0;
    EndDialog(1);
  }

 private:
  void Help() { HelpOn("Sortierung der Dateien"); }

  framework::RadioButton byName_;
  framework::RadioButton byExtension_;
  framework::RadioButton ascending_;
  framework::RadioButton descending_;
  ProgramState& state_;
};

// Written as a signed number: 0x00FF0000 gives 16711680, and a value with the top bit set turns
// negative, as 0xFFFFFFFF gives -1.
void StoreTextColour(std::uint32_t colour) {
  tandor::profile::WriteString(kConfigurationFile, keys::textColour.section, keys::textColour.key,
                               std::to_string(static_cast<std::int32_t>(colour)));
}

}  // namespace

void ConfirmationsCommand(ProgramState& state) {
  const int answer = Ask("BESTBOX", "bestätigen"_ansi);
  // Cancel matches neither test and changes nothing.
  if (answer == user::answer::kYes) SwitchConfirmationsOff(state);
  if (answer == user::answer::kNo) state.confirmCommands = true;
  SyncScrollBar();
}

// The state is the session's, which an earlier run may have left swapped: Yes always
// turns it the other way.
void MouseButtonsCommand(ProgramState& state) {
  if (Ask("MAUSTAUSCHBOX", "Maustasten vertauschen") != user::answer::kYes) return;
  state.mouseButtonsSwapped = !tandor::shell::MouseButtonsSwapped();
  tandor::shell::SwapMouseButtons(state.mouseButtonsSwapped);
}

void SortOrderCommand(ProgramState& state) {
  // Returns once the dialog has closed, so the sorting below already sees the new order in the
  // state.
  SortDialog(state).Execute();
  SortPanel(state.rightPanel, 1, state.rightPanel.count);
  SortPanel(state.leftPanel, 1, state.leftPanel.count);
  RedrawPanels();
}

void TextColourCommand(ProgramState& state) {
  user::ChooseColorRequest request{
      .owner = state.mainWindow, .color = state.textColour, .preselect = true, .customColors = &state.customColours};
  // Without a choice the text colour, the file and the window stay as they are.
  if (!user::ChooseColor(request)) return;
  state.textColour = request.color;
  StoreTextColour(state.textColour);
  // A null rectangle means the whole client area, and true that the background is erased first.
  user::InvalidateRect(state.mainWindow, nullptr, true);
}

}  // namespace wtndr
