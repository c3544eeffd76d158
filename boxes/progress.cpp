/*
 * Keeps one modeless dialog alive while an operation runs inside a command handler. The state
 * pointer set by SetUpProgress links the operation's calls to ProgressProc. A cancel click only
 * sets a flag there, and it normally arrives through the message that ProgressStep lets through,
 * so the operation has to keep stepping and then ask ProgressAborted.
 */
#include "boxes/progress.h"

#include <string>

#include "platform/shell/queries.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_progress.h"

namespace wtndr {
namespace {

using namespace tandor;

constexpr const char* kResourceName = "ABORTPRINT";

// Until SetUpProgress names the program's state.
ProgressState unassigned;
ProgressState* state = &unassigned;

bool ProgressProc(user::WindowHandle dialog, user::MessageId id, user::WParam w, user::LParam) {
  if (id == user::msg::kDestroy) {
    // Drops the handle however the window goes, so that later steps find none and leave out the
    // dialog calls; a destroy message of another dialog changes nothing.
    if (dialog == state->window) state->window = {};
    return false;
  }
  if (id != user::msg::kCommand) return false;
  int command = user::CommandId(w);
  if (command == progress_control::kCancel) {
    state->abortRequested = true;
    user::SetWindowText(dialog, "Kopieren abgebrochen...");
  }
  // Only CloseProgress ends the window: Enter (command 1) must not take it away under
  // the running operation.
  return command == 1 || command == progress_control::kCancel;
}

// Step 1 → "p1", 3 → "p12", …, 15 → "p87": one eighth of a turn every second step.
const char* DialCursor(int counter) {
  static constexpr const char* kDials[] = {"p1", "p12", "p25", "p37", "p50", "p62", "p75", "p87"};
  // Even steps keep the cursor as it is; halving an odd one gives the index, 5 / 2 = 2 for "p25".
  if (counter < 1 || counter > 15 || counter % 2 == 0) return nullptr;
  return kDials[counter / 2];
}

void SetLine(int control, std::string_view text) {
  if (!state->window) return;
  user::SetDlgItemText(state->window, control, text);
  user::UpdateWindow(state->window);
}

void RegisterProgress(ProgressVariant variant) {
  RegisterProgressDialog(variant == ProgressVariant::WithSound);
}

}  // namespace

void SetUpProgress(ProgressVariant variant, ProgressState& programState) {
  state = &programState;
  state->variant = variant;
  RegisterProgress(variant);
}

bool ProgressAborted() { return state->abortRequested; }

void OpenProgress(std::string_view caption) {
  if (state->window) user::DestroyWindow(state->window);
  state->window = user::CreateDialog(kResourceName, user::GetMainWindow(), ProgressProc);
  if (!state->window) return;
  state->abortRequested = false;
  state->shownPercent = 0;
  user::ShowWindow(state->window, user::kShowNormal);
  user::SetWindowText(state->window, caption);
  user::UpdateWindow(state->window);
  user::SetCursor("p0");
}

void SetProgressSource(std::string_view text) { SetLine(progress_control::kSource, text); }
void SetProgressTarget(std::string_view text) { SetLine(progress_control::kTarget, text); }

void ProgressStep(std::int32_t percent) {
  // From 0, which shows no dial, the counter runs to 16 and returns to 1, so "p1" follows "p87" on
  // the very next step.
  if (state->stepCounter > 15) state->stepCounter = 1;
  if (const char* dial = DialCursor(state->stepCounter)) user::SetCursor(dial);
  ++state->stepCounter;
  // SetLine repaints by itself; a step without new text still needs the UpdateWindow in the other
  // branch.
  if (percent != 0 && percent != state->shownPercent && state->window) {
    state->shownPercent = percent;
    SetLine(progress_control::kPercentage, std::to_string(percent) + "% bereits erledigt");
  } else if (state->window) {
    user::UpdateWindow(state->window);
  }
  LetOneMessageThrough();
}

void CloseProgress() {
  user::SetCursor("pfeil");
  if (state->window) user::DestroyWindow(state->window);
  state->window = {};
}

bool ProgressIsOpen() { return static_cast<bool>(state->window); }

bool LetOneMessageThrough() {
  // The minor version is in the high byte: 3.10 arrives as 0x0A03 and gives 10, 3.0 as 0x0003 and
  // gives 0.
  bool windows30 = (shell::WindowsVersion() >> 8) == 0;
  if (state->variant == ProgressVariant::WithoutSound && windows30) return false;
  return user::PumpOneMessage();
}

}  // namespace wtndr
