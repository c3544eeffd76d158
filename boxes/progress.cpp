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

ProgressVariant variant = ProgressVariant::WithSound;
user::WindowHandle progressWindow;

bool ProgressProc(user::WindowHandle dialog, user::MessageId id, user::WParam w, user::LParam) {
  if (id == user::msg::kDestroy) {
    if (dialog == progressWindow) progressWindow = {};
    return false;
  }
  if (id != user::msg::kCommand) return false;
  int command = user::CommandId(w);
  if (command == progress_control::kCancel) {
    ProgressAbortFlag = true;
    user::SetWindowText(dialog, "Kopieren abgebrochen...");
  }
  // Only CloseProgress ends the window: Enter (command 1) must not take it away under
  // the running operation.
  return command == 1 || command == progress_control::kCancel;
}

// Step 1 → "p1", 3 → "p12", …, 15 → "p87": one eighth of a turn every second step.
const char* DialCursor(int counter) {
  static constexpr const char* kDials[] = {"p1", "p12", "p25", "p37", "p50", "p62", "p75", "p87"};
  if (counter < 1 || counter > 15 || counter % 2 == 0) return nullptr;
  return kDials[counter / 2];
}

void SetLine(int control, std::string_view text) {
  if (!progressWindow) return;
  user::SetDlgItemText(progressWindow, control, text);
  user::UpdateWindow(progressWindow);
}

}  // namespace

void SetUpProgress(ProgressVariant chosen) {
  variant = chosen;
  RegisterProgressDialog(chosen == ProgressVariant::WithSound);
}

void OpenProgress(std::string_view caption) {
  if (progressWindow) user::DestroyWindow(progressWindow);
  if (!user::FindDialogTemplate(kResourceName)) SetUpProgress(variant);
  progressWindow = user::CreateDialog(kResourceName, user::GetMainWindow(), ProgressProc);
  if (!progressWindow) return;
  ProgressAbortFlag = false;
  user::ShowWindow(progressWindow, user::kShowNormal);
  user::SetWindowText(progressWindow, caption);
  user::UpdateWindow(progressWindow);
  user::SetCursor("p0");
}

void SetProgressSource(std::string_view text) { SetLine(progress_control::kSource, text); }
void SetProgressTarget(std::string_view text) { SetLine(progress_control::kTarget, text); }

void ProgressStep(std::int32_t percent) {
  if (ProgressStepCounter > 15) ProgressStepCounter = 1;
  if (const char* dial = DialCursor(ProgressStepCounter)) user::SetCursor(dial);
  ++ProgressStepCounter;
  if (percent != 0)
    SetLine(progress_control::kPercentage, std::to_string(percent) + "% bereits erledigt");
  else if (progressWindow)
    user::UpdateWindow(progressWindow);
  PumpOneMessage();
}

void CloseProgress() {
  user::SetCursor("pfeil");
  if (progressWindow) user::DestroyWindow(progressWindow);
  progressWindow = {};
}

bool ProgressIsOpen() { return static_cast<bool>(progressWindow); }

bool PumpOneMessage() {
  bool windows30 = (shell::WindowsVersion() >> 8) == 0;
  if (variant == ProgressVariant::WithoutSound && windows30) return false;
  return user::PumpOneMessage();
}

}  // namespace wtndr
