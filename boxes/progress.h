// The progress window that long operations (copy, move, delete, shredder, search, the
// installation) keep on screen while they run inside their command handler: two text
// lines, a percentage line, a turning dial as the mouse cursor, and one pending message
// let through per step so that painting goes on. One window at a time. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/user/messages.h"
#include "resources/wtndr/dialogs_progress.h"

namespace wtndr {

// The file manager with sound: a system-modal window that lets a message through at every
// step. The file manager without sound and the installer: not system-modal, and under
// Windows 3.0 (minor version 0) no message is let through.
enum class ProgressVariant { WithSound, WithoutSound };

// What the window keeps between its calls. Each program has one; the functions below work
// on the one given to SetUpProgress.
struct ProgressState {
  ProgressVariant variant = ProgressVariant::WithSound;
  tandor::user::WindowHandle window;
  // Set by the window's cancel button (command 2), cleared when a window opens, so that a
  // cancelled run does not stop the next one. Operations that stop on it test it after
  // each step.
  bool abortRequested = false;
  // Drives the dial; lives for the whole run, opening a window does not reset it.
  std::int16_t stepCounter = 0;
  // The percentage the window's line shows; 0 while it shows none (a window just opened).
  // A step with the same percentage builds no text.
  std::int32_t shownPercent = 0;
};

// Once at start-up: registers the window's resource in the variant's form, chooses its
// message rule and the state the window keeps. Without it the rule is the one with sound,
// on a state of its own, and the template is whatever RegisterProgressDialog registered.
void SetUpProgress(ProgressVariant variant, ProgressState& state);
// Whether the cancel button was pressed since the window opened.
bool ProgressAborted();

// Shows the window owned by the main window with `caption`, cursor "p0"; clears
// the abort request.
void OpenProgress(std::string_view caption);
// The first (source) and second (target) line; the window is repainted at once.
void SetProgressSource(std::string_view text);
void SetProgressTarget(std::string_view text);
// Advances the dial, shows "N% bereits erledigt" unless `percent` is 0 (0 keeps the last
// percentage), repaints and lets one pending message through.
void ProgressStep(std::int32_t percent);
// Cursor "pfeil"; the window goes.
void CloseProgress();
bool ProgressIsOpen();

// What each step lets through: at most one pending message of the program, translated and
// dispatched, without waiting; none at all in the variant without sound under Windows 3.0.
// True when one was handled.
bool LetOneMessageThrough();

}  // namespace wtndr
