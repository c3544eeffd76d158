// The progress window that long operations (copy, move, delete, shredder, search, the
// installation) keep on screen while they run inside their command handler: two text
// lines, a percentage line, a turning dial as the mouse cursor, and one pending message
// let through per step so that painting goes on. One window at a time. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string_view>

namespace wtndr {

// Operation flags of copy and delete: the operation's dialog was confirmed; a per-file
// question was answered Cancel (the loop over the marked objects stops). Each operation
// clears them before it runs.
inline bool dialogAccepted = false;
inline bool cancelAll = false;

// Set by the window's cancel button (command 2), cleared when a window opens, so that a
// cancelled run does not stop the next one. Operations that stop on it test it after
// each step.
inline bool ProgressAbortFlag = false;

// Drives the dial; lives for the whole run, opening a window does not reset it.
inline std::int16_t ProgressStepCounter = 0;

// The file manager with sound: a system-modal window that lets a message through at every
// step. The file manager without sound and the installer: not system-modal, and under
// Windows 3.0 (minor version 0) no message is let through.
enum class ProgressVariant { WithSound, WithoutSound };

// Once at start-up: registers the window's resource in the variant's form and chooses its
// message rule. Without it the window is the one with sound.
void SetUpProgress(ProgressVariant variant);

// Shows the window owned by the main window with `caption`, cursor "p0"; clears
// ProgressAbortFlag.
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

// At most one pending message of the program, translated and dispatched, without waiting;
// none at all in the variant without sound under Windows 3.0. True when one was handled.
bool PumpOneMessage();

// The controls of the window.
namespace progress_control {
constexpr int kSource = 33;
constexpr int kTarget = 55;
constexpr int kPercentage = 44;
constexpr int kPicture = 105;
constexpr int kCancel = 2;
}  // namespace progress_control

}  // namespace wtndr
