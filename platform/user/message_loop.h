// The message queue of the program's one thread: posting, sending, the loop's calls and
// the one-message pump of a long operation. Waiting for input is where a script's next
// command is taken (the input source platform/startup connects).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/user/messages.h"

namespace tandor::user {

// Calls the window procedure now and answers its result.
LResult SendMessage(WindowHandle w, MessageId id, WParam wp = 0, LParam lp = 0);
// Appends to the queue; false when the window does not exist.
bool PostMessage(WindowHandle w, MessageId id, WParam wp = 0, LParam lp = 0);
// msg::kQuit with the exit code, taken after everything already posted.
void PostQuitMessage(int exitCode);

// Waits for the next message: posted ones first, then paint requests of windows with an
// update area; then input. False on msg::kQuit (its w is the exit code).
bool GetMessage(Message& m);
// Like GetMessage, but never waits: false when nothing is there. Without `remove` the
// message stays in the queue.
bool PeekMessage(Message& m, bool remove = true);
// Key presses produce msg::kChar (or msg::kSysChar with Alt) for the keys that type a
// character; the character message is posted next.
bool TranslateMessage(const Message& m);
LResult DispatchMessage(const Message& m);
// Takes at most one pending message of the program, translates and dispatches it;
// never waits. True when there was one.
bool PumpOneMessage();

// A loop of the window system's own, while a window moves or a popup is open. The focus
// gets msg::kCancelMode first; then every input message (keys, characters, mouse) goes to `take` instead of its window until
// `take` answers false or `w` is gone; everything else is dispatched, between pause(true)
// and pause(false) when given (so that a drawing over the screen can step aside). Presses
// on a window's frame are plain input here, and every window gets double-clicks.
void TrackInput(WindowHandle w, const std::function<bool(const Message&)>& take,
                const std::function<void(bool)>& pause = {});
bool IsInputMessage(MessageId id);

// Modifier keys at the time of the message being handled.
bool KeyDown(int virtualKey);

// Double-click limits: the second press within this time and distance.
constexpr unsigned kDoubleClickMs = 500;
constexpr int kDoubleClickDistance = 4;

// Milliseconds since the program started (message times).
std::uint32_t TickCount();

// A message beep with value N (0, 16, 32, 48, 64): recorded in the transcript.
void MessageBeep(int value);
// Makes the cursor resource `name` current: shown by the display, recorded when it changes.
// False when the program has no such cursor.
bool SetCursor(std::string_view name);
std::string CurrentCursor();

// Where input comes from when the queue is empty: the host display, or a script. The
// script's source posts the input of its next command and answers true; false when it
// has nothing more (the run then ends as the script's end says).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual bool FeedNext() = 0;
};
void SetInputSource(InputSource* source);

// Work a program does while it waits for input, such as answering the other programs of
// the session: each poll runs before every wait and whenever one of the descriptors that
// its `watched` answers becomes readable during it, but not again while one of them runs
// (a close query may show a message box). Otherwise the wait sleeps until input comes.
void PollWhileWaiting(std::function<void()> poll, std::function<std::vector<int>()> watched);

// Whether a person's input can reach `w`: it and its parents are shown and enabled. A
// window disabled behind a modal dialog or message box takes nothing, neither from the
// host nor from a script.
bool TakesInput(WindowHandle w);

// Host input from a display, as a person made it: turned into messages for the window
// under the mouse, the capture or the focus; presses become double-clicks by the class
// style, the time and the distance.
void DeliverHostInput(const display::HostInput& input);

}  // namespace tandor::user
