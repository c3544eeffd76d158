// The queue of the program's thread, host input turned into messages, and what the
// window system does with the messages a procedure leaves to it.
#include "platform/user/message_loop.h"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gdi/resources.h"
#include "platform/shell/mouse.h"
#include "platform/shell/session.h"
#include "platform/text/text.h"
#include "platform/user/keys.h"
#include "platform/user/observer.h"
#include "platform/user/window_tree.h"

namespace tandor::user {

using internal::Find;
using internal::TheState;
using internal::WindowRecord;

namespace {

// Bits of Message::keyState.
constexpr unsigned kStateShift = 1, kStateControl = 2, kStateAlt = 4, kStateLeft = 8, kStateRight = 16;

struct RecordedPress {
  gdi::Point at;
  bool onMain = false;
};

struct WaitPoll {
  std::function<void()> poll;
  std::function<std::vector<int>()> watched;
};

struct Loop {
  std::deque<Message> queue;
  unsigned keyState = 0;         // as the host has it now
  unsigned handledKeyState = 0;  // as it was when the message being handled was made
  gdi::Point mouse;
  InputSource* source = nullptr;
  std::string cursor;
  // The last press, for double-clicks.
  WindowHandle pressWindow;
  MessageId pressMessage = 0;
  std::uint32_t pressTime = 0;
  gdi::Point pressPoint;
  bool pressUsed = true;
  std::vector<WaitPoll> polls;
  bool polling = false;
  bool tracking = false;  // a loop of TrackInput runs: presses on frames are its input too
  // The mouse-button swap as last read, and the logical button of each host button held.
  bool swapped = false;
  std::chrono::steady_clock::time_point swapReadAt{};
  int pressedAs[2] = {0, 1};
  // Recording: the input being delivered is a person's; the text of a key just recorded
  // with its name is not typed again.
  bool fromHost = false;
  bool keyTypesText = false;
  bool altAlone = false;  // Alt is down, and nothing else came yet
  std::optional<RecordedPress> recordedPress;  // of the open click line
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

const auto kStart = std::chrono::steady_clock::now();

Message Make(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  Loop& loop = TheLoop();
  return {w, id, wp, lp, TickCount(), loop.mouse, loop.keyState};
}

bool TakePosted(Message& m, bool remove) {
  auto& queue = TheLoop().queue;
  if (queue.empty()) return false;
  m = queue.front();
  if (remove) queue.pop_front();
  return true;
}

bool TakePaint(Message& m) {
  WindowHandle w = internal::NextToPaint();
  if (!w) return false;
  m = Make(w, msg::kPaint, 0, 0);
  return true;
}

void Deliver(const display::HostInput& input);

// The swap state is a file of the session; a person cannot tell a quarter second.
bool ButtonsSwapped() {
  Loop& loop = TheLoop();
  auto now = std::chrono::steady_clock::now();
  if (now - loop.swapReadAt >= std::chrono::milliseconds(250)) {
    loop.swapped = shell::MouseButtonsSwapped();
    loop.swapReadAt = now;
  }
  return loop.swapped;
}

// Host buttons as the session has them: swapped, the right one is the primary. A release
// goes to the button its press went to.
void DeliverFromHost(display::HostInput input) {
  Loop& loop = TheLoop();
  int host = input.button == 0 ? 0 : 1;
  if (input.kind == display::InputKind::ButtonDown) {
    loop.pressedAs[host] = ButtonsSwapped() ? 1 - host : host;
    input.button = loop.pressedAs[host];
  } else if (input.kind == display::InputKind::ButtonUp) {
    input.button = loop.pressedAs[host];
  }
  loop.fromHost = TheObserver().Recording();
  Deliver(input);
  loop.fromHost = false;
}

// While recording, a person's input is taken only where the program waits for it, as a
// script's is, so that its replay meets the program at the same points.
bool PollHost() {
  display::Display& d = display::Current();
  d.MaybePresent();
  if (TheObserver().Recording()) return false;
  display::HostInput input;
  bool any = false;
  while (d.Poll(input)) {
    DeliverFromHost(input);
    any = true;
  }
  return any;
}

void RunPolls() {
  Loop& loop = TheLoop();
  if (loop.polling) return;
  loop.polling = true;
  struct Done {
    ~Done() { TheLoop().polling = false; }  // a poll may end the program by unwinding
  } done;
  for (std::size_t i = 0; i < loop.polls.size(); ++i) loop.polls[i].poll();
}

// What ends a wait for input besides the input itself; nothing while a poll runs, as no
// poll would answer it then.
std::vector<int> WatchedByPolls() {
  Loop& loop = TheLoop();
  std::vector<int> fds;
  if (loop.polling) return fds;
  for (const WaitPoll& p : loop.polls) {
    std::vector<int> more = p.watched();
    fds.insert(fds.end(), more.begin(), more.end());
  }
  return fds;
}

// Nobody can answer a close query or see a message any more: the program ends as it does
// when the session ends. One that waits for input even while it ends, ends at once.
void EndWithoutDisplay() {
  static bool ending = false;
  if (!std::exchange(ending, true)) shell::EndWithoutAsking(shell::kEndSession);
  std::exit(1);
}

// The queue is empty and nothing needs painting: input must come.
void WaitForInput() {
  display::Display& d = display::Current();
  d.Flush();
  Loop& loop = TheLoop();
  RunPolls();
  if (!loop.queue.empty()) return;
  if (loop.source) {
    if (!loop.source->FeedNext()) EndOfInput();
    // A command that changed a dialog directly still ends this wait, so that the loop
    // looks at its dialog again.
    if (loop.queue.empty()) PostMessage({}, msg::kNull);
    return;
  }
  if (!d.HasInput()) EndOfInput();
  display::HostInput input;
  while (!d.Wait(input, WatchedByPolls())) {
    if (d.Lost()) EndWithoutDisplay();
    RunPolls();
    if (!loop.queue.empty() || internal::NextToPaint()) return;
  }
  DeliverFromHost(input);
}

void Retrieved(const Message& m) {
  TheLoop().handledKeyState = m.keyState;
}

WindowHandle KeyTarget() {
  auto& state = TheState();
  if (Find(state.focus)) return state.focus;
  return Find(state.active) ? state.active : WindowHandle{};
}

// A printable key is recorded by its text, except the keys that programs take as keys;
// a modifier only when it is Alt pressed and released alone (it opens the menu bar).
void RecordKey(const display::HostInput& input, bool down) {
  Loop& loop = TheLoop();
  if (input.key == key::kAlt) {
    if (down && !input.repeat) loop.altAlone = true;
    if (!down && std::exchange(loop.altAlone, false)) TheObserver().InputLine("key Alt");
    return;
  }
  if (!down) return;
  loop.altAlone = false;
  if (input.key == key::kShift || input.key == key::kControl) return;
  bool named = input.key == key::kSpace || input.key == key::kAdd || input.key == key::kSubtract;
  if (input.printable && !named) return;
  std::string line = TheObserver().KeyLine(input.key, input.shift, input.ctrl, input.alt);
  if (line.empty()) return;
  loop.keyTypesText = input.printable;
  TheObserver().InputLine(line);
}

void PostKey(const display::HostInput& input, bool down) {
  WindowHandle target = KeyTarget();
  if (!TakesInput(target)) return;
  if (TheLoop().fromHost) RecordKey(input, down);
  bool sys = input.alt || input.key == key::kF10;
  MessageId id = down ? (sys ? msg::kSysKeyDown : msg::kKeyDown) : (sys ? msg::kSysKeyUp : msg::kKeyUp);
  LParam flags = 1;
  if (input.alt) flags |= kKeyAltHeld;
  if (!down) flags |= kKeyWasDown | kKeyReleased;
  if (input.repeat) flags |= kKeyWasDown;
  if (input.printable) flags |= kKeyTextSeparate;
  PostMessage(target, id, static_cast<WParam>(input.key), flags);
}

void PostText(std::string_view utf8) {
  WindowHandle target = KeyTarget();
  if (!TakesInput(target)) return;
  std::string typed;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = text::DecodeUtf8(utf8, pos);
    int byte = text::ByteForCodePoint(text::CodePage::Ansi, cp);
    if (byte <= 0) continue;  // the ANSI set cannot hold it: refused
    PostMessage(target, msg::kChar, static_cast<WParam>(byte), 1);
    typed += static_cast<char>(byte);
  }
  Loop& loop = TheLoop();
  if (!loop.fromHost) return;
  loop.altAlone = false;
  if (!std::exchange(loop.keyTypesText, false) && !typed.empty()) TheObserver().Typed(typed);
}

MessageId ButtonMessage(int button, bool down) {
  if (button == 0) return down ? msg::kLButtonDown : msg::kLButtonUp;
  return down ? msg::kRButtonDown : msg::kRButtonUp;
}

WParam MouseFlagsNow() {
  unsigned s = TheLoop().keyState;
  return (s & kStateLeft ? kMouseLeft : 0) | (s & kStateRight ? kMouseRight : 0) |
         (s & kStateShift ? kMouseShift : 0) | (s & kStateControl ? kMouseControl : 0);
}

void PostMouse(WindowHandle target, MessageId id) {
  gdi::Point p = ScreenToClient(target, TheLoop().mouse);
  PostMessage(target, id, MouseFlagsNow(), PackPoint(p.x, p.y));
}

// A press outside the client area: the caption's buttons, the menu bar, an icon.
bool PressFrame(WindowRecord& r, gdi::Point p, bool doubleClick) {
  gdi::Rect client = internal::ClientScreenRect(r);
  if (r.sizeKind != kSizeMinimized && client.Contains(p)) return false;
  if (r.sizeKind == kSizeMinimized) {
    if (doubleClick) PostMessage(r.handle, msg::kSysCommand, kSysRestore, 0);
    return true;
  }
  gdi::Rect s = internal::ScreenRect(r);
  int fw = metrics::FrameWidth(r.style);
  int captionTop = s.top + fw, captionBottom = captionTop + metrics::CaptionHeight();
  MenuBar* menu = r.menu.get();
  if (menu && p.y >= captionBottom && p.y < client.top) {
    menu->Press({p.x - s.left - fw, p.y - captionBottom});
    return true;
  }
  if ((r.style & kStyleCaption) == kStyleCaption && p.y >= captionTop && p.y < captionBottom) {
    int button = 19;
    int right = s.right - fw;
    if ((r.style & kStyleSystemMenu) && p.x < s.left + fw + button) {
      PostMessage(r.handle, msg::kSysCommand, doubleClick ? kSysClose : kSysMouseMenu, 0);
      return true;
    }
    if ((r.style & kStyleMaximizeBox) && p.x >= right - button) {
      PostMessage(r.handle, msg::kSysCommand, r.sizeKind == kSizeMaximized ? kSysRestore : kSysMaximize, 0);
      return true;
    }
    int minRight = (r.style & kStyleMaximizeBox) ? right - button : right;
    if ((r.style & kStyleMinimizeBox) && p.x >= minRight - button && p.x < minRight) {
      PostMessage(r.handle, msg::kSysCommand, kSysMinimize, 0);
      return true;
    }
    // The main window is the host's window: the host's window manager moves it.
    if (r.handle != TheState().main && r.sizeKind == kSizeRestored) {
      SetCapture(r.handle);  // the moves and the release that follow belong to the drag
      PostMessage(r.handle, msg::kSysCommand, kSysDragMove, PackPoint(p.x, p.y));
    }
  }
  return true;
}

// A script reaches a point of the main window by its client coordinates, any other by
// the screen's.
std::string Coordinates(bool onMain, gdi::Point p) {
  if (onMain) p = ScreenToClient(GetMainWindow(), p);
  return std::to_string(p.x) + " " + std::to_string(p.y);
}

void RecordPress(WindowHandle target, int button, bool again) {
  Loop& loop = TheLoop();
  loop.altAlone = false;
  WindowHandle main = GetMainWindow();
  bool onMain = main && GetTopLevel(target) == main;
  std::string at = (onMain ? "" : "screen ") + Coordinates(onMain, loop.mouse);
  loop.recordedPress.reset();
  if (button == 1) {
    TheObserver().InputLine("rclick " + at);
  } else if (again) {
    TheObserver().AmendClick("dblclick " + at);
  } else {
    TheObserver().Click("click " + at);
    loop.recordedPress = RecordedPress{loop.mouse, onMain};
  }
}

// A release away from where its click went down makes the click a drag.
void RecordRelease(int button) {
  Loop& loop = TheLoop();
  std::optional<RecordedPress> press = std::exchange(loop.recordedPress, std::nullopt);
  if (button != 0 || !press || (press->at.x == loop.mouse.x && press->at.y == loop.mouse.y)) return;
  TheObserver().AmendClick(std::string("drag ") + (press->onMain ? "" : "screen ") +
                           Coordinates(press->onMain, press->at) + " " + Coordinates(press->onMain, loop.mouse));
}

void Press(int button, std::uint32_t time) {
  Loop& loop = TheLoop();
  WindowHandle target = Find(TheState().capture) ? TheState().capture : WindowFromPoint(loop.mouse);
  if (!TakesInput(target)) return;
  WindowHandle top = GetTopLevel(target);
  if (TheState().active != top) SetActiveWindow(top);
  MessageId id = ButtonMessage(button, true);
  bool again = !loop.pressUsed && loop.pressWindow == target && loop.pressMessage == id &&
               time - loop.pressTime <= kDoubleClickMs &&
               std::abs(loop.mouse.x - loop.pressPoint.x) <= kDoubleClickDistance &&
               std::abs(loop.mouse.y - loop.pressPoint.y) <= kDoubleClickDistance;
  loop.pressUsed = again;
  if (loop.fromHost) RecordPress(target, button, again);
  if (!again) loop.pressWindow = target, loop.pressMessage = id, loop.pressTime = time, loop.pressPoint = loop.mouse;
  if (target == top && !Find(TheState().capture) && !loop.tracking &&
      PressFrame(*Find(top), loop.mouse, again && button == 0))
    return;
  if (again && (loop.tracking || (Find(target)->cls->style & kClassDoubleClicks)))
    id = id == msg::kLButtonDown ? msg::kLButtonDoubleClick : msg::kRButtonDoubleClick;
  PostMouse(target, id);
}

void Release(int button) {
  Loop& loop = TheLoop();
  WindowHandle target = Find(TheState().capture) ? TheState().capture : WindowFromPoint(loop.mouse);
  if (!TakesInput(target)) return;
  if (target == GetTopLevel(target) && !Find(TheState().capture) && !loop.tracking &&
      !internal::ClientScreenRect(*Find(target)).Contains(loop.mouse))
    return;
  PostMouse(target, ButtonMessage(button, false));
}

void Move() {
  Loop& loop = TheLoop();
  WindowHandle target = Find(TheState().capture) ? TheState().capture : WindowFromPoint(loop.mouse);
  if (!TakesInput(target)) return;
  if (!loop.queue.empty() && loop.queue.back().id == msg::kMouseMove && loop.queue.back().window == target)
    loop.queue.pop_back();  // moves are merged, as a person cannot tell
  PostMouse(target, msg::kMouseMove);
  WindowRecord* r = Find(target);
  if (!r->cls->cursor.empty() && internal::ClientScreenRect(*r).Contains(loop.mouse)) SetCursor(r->cls->cursor);
}

void UpdateModifiers(const display::HostInput& input) {
  unsigned& s = TheLoop().keyState;
  s = (s & (kStateLeft | kStateRight)) | (input.shift ? kStateShift : 0) |
      (input.ctrl ? kStateControl : 0) | (input.alt ? kStateAlt : 0);
}

void Deliver(const display::HostInput& input) {
  Loop& loop = TheLoop();
  switch (input.kind) {
    case display::InputKind::KeyDown:
    case display::InputKind::KeyUp:
      UpdateModifiers(input);
      PostKey(input, input.kind == display::InputKind::KeyDown);
      break;
    case display::InputKind::Text:
      PostText(input.text);
      break;
    case display::InputKind::ButtonDown:
    case display::InputKind::ButtonUp: {
      bool down = input.kind == display::InputKind::ButtonDown;
      UpdateModifiers(input);
      loop.mouse = {input.x, input.y};
      unsigned bit = input.button == 0 ? kStateLeft : kStateRight;
      loop.keyState = down ? loop.keyState | bit : loop.keyState & ~bit;
      if (down) {
        Press(input.button, input.pressTimeMs.value_or(TickCount()));
      } else {
        if (loop.fromHost) RecordRelease(input.button);
        Release(input.button);
      }
      break;
    }
    case display::InputKind::Motion:
      loop.mouse = {input.x, input.y};
      Move();
      break;
    case display::InputKind::Close:
      // A disabled main window waits for its modal dialog or box, as its close box would.
      if (WindowHandle main = GetMainWindow(); main && IsWindowEnabled(main))
        PostMessage(main, msg::kSysCommand, kSysClose, 0);
      break;
  }
}

// The character a key types, with the German layout's shifted digits; 0 for none.
int CharacterOf(int vk, bool shift, bool ctrl) {
  if (vk >= key::kA && vk < key::kA + 26) {
    if (ctrl) return vk - key::kA + 1;
    return shift ? vk : vk - key::kA + 'a';
  }
  if (ctrl) return 0;
  if (vk >= key::k0 && vk <= key::k0 + 9) {
    static const char shifted[] = "=!\"\xA7$%&/()";
    return shift ? static_cast<unsigned char>(shifted[vk - key::k0]) : vk;
  }
  switch (vk) {
    case key::kSpace: return ' ';
    case key::kEnter: return '\r';
    case key::kEscape: return 0x1B;
    case key::kBackspace: return 0x08;
    case key::kTab: return '\t';
    case key::kAdd: return '+';
    case key::kSubtract: return '-';
    default: return 0;
  }
}

}  // namespace

void internal::ForgetPress() { TheLoop().pressUsed = true; }

bool IsInputMessage(MessageId id) {
  return (id >= msg::kKeyDown && id <= msg::kSysChar) || (id >= msg::kMouseMove && id <= msg::kRButtonDoubleClick);
}

void TrackInput(WindowHandle w, const std::function<bool(const Message&)>& take,
                const std::function<void(bool)>& pause) {
  Loop& loop = TheLoop();
  bool outer = loop.tracking;
  loop.tracking = true;
  struct Done {
    bool outer;
    ~Done() { TheLoop().tracking = outer; }
  } done{outer};
  if (WindowHandle focus = GetFocus()) SendMessage(focus, msg::kCancelMode);
  Message m;
  while (IsWindow(w)) {
    if (!GetMessage(m)) {
      PostQuitMessage(static_cast<int>(m.w));  // for the loop around this one
      return;
    }
    if (IsInputMessage(m.id)) {
      if (!take(m)) return;
      continue;
    }
    if (pause) pause(true);
    DispatchMessage(m);
    if (pause) pause(false);
  }
}

bool TakesInput(WindowHandle w) {
  for (WindowRecord* r = Find(w); r; r = r->IsChild() ? Find(r->parent) : nullptr)
    if (!r->enabled || !r->visible) return false;
  return Find(w) != nullptr;
}

std::uint32_t TickCount() {
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - kStart)
                                        .count());
}

LResult SendMessage(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  auto& windows = TheState().windows;
  auto found = windows.find(w.value);
  if (found == windows.end() || found->second->destroying) return 0;
  WindowProc proc = found->second->proc;  // a copy: the procedure may replace itself
  return proc ? proc(w, id, wp, lp) : DefWindowProc(w, id, wp, lp);
}

bool PostMessage(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  if (w && !Find(w)) return false;
  TheLoop().queue.push_back(Make(w, id, wp, lp));
  return true;
}

void PostQuitMessage(int exitCode) {
  TheLoop().queue.push_back(Make({}, msg::kQuit, static_cast<WParam>(static_cast<std::uint32_t>(exitCode)), 0));
}

bool GetMessage(Message& m) {
  for (;;) {
    PollHost();
    if (TakePosted(m, true) || TakePaint(m)) break;
    WaitForInput();
  }
  Retrieved(m);
  return m.id != msg::kQuit;
}

bool PeekMessage(Message& m, bool remove) {
  PollHost();
  if (!TakePosted(m, remove) && !TakePaint(m)) return false;
  if (remove) Retrieved(m);
  return true;
}

bool TranslateMessage(const Message& m) {
  if (m.id != msg::kKeyDown && m.id != msg::kSysKeyDown) return false;
  if (m.l & kKeyTextSeparate) return false;
  bool shift = m.keyState & kStateShift, ctrl = m.keyState & kStateControl;
  int c = CharacterOf(static_cast<int>(m.w), shift, ctrl);
  if (c == 0) return false;
  Message typed = m;
  typed.id = m.id == msg::kSysKeyDown ? msg::kSysChar : msg::kChar;
  typed.w = static_cast<WParam>(c);
  TheLoop().queue.push_front(typed);
  return true;
}

LResult DispatchMessage(const Message& m) {
  if (!m.window) return 0;
  return SendMessage(m.window, m.id, m.w, m.l);
}

bool PumpOneMessage() {
  Message m;
  if (!PeekMessage(m, true)) return false;
  if (m.id == msg::kQuit) {  // for the program's own loop
    TheLoop().queue.push_front(m);
    return false;
  }
  TranslateMessage(m);
  DispatchMessage(m);
  return true;
}

bool KeyDown(int virtualKey) {
  unsigned s = TheLoop().handledKeyState;
  switch (virtualKey) {
    case key::kShift: return s & kStateShift;
    case key::kControl: return s & kStateControl;
    case key::kAlt: return s & kStateAlt;
    default: return false;
  }
}

void MessageBeep(int value) { TheObserver().Beep(value); }

namespace {

// The display's picture of each cursor shown so far, made the first time it is shown
// (a long operation's dial steps through the same few), and the key of the one shown.
struct CursorPictures {
  std::uint64_t registrations = 0;  // gdi::CursorRegistrations() when the pictures were made
  std::vector<std::pair<const gdi::Cursor*, display::CursorPicture>> made;
  std::string shownKey;  // the resource key of TheLoop().cursor
};

CursorPictures& ThePictures() {
  static CursorPictures pictures;
  return pictures;
}

const display::CursorPicture& PictureOf(const gdi::Cursor& cursor) {
  CursorPictures& pictures = ThePictures();
  if (pictures.registrations != gdi::CursorRegistrations()) {  // a cursor may look otherwise now
    pictures.made.clear();
    pictures.registrations = gdi::CursorRegistrations();
  }
  for (const auto& [source, picture] : pictures.made)
    if (source == &cursor) return picture;
  static std::uint64_t lastKey = 0;  // each picture made gets a key of its own, for the display
  display::CursorPicture& picture =
      pictures.made.emplace_back(&cursor, display::CursorPicture{cursor.image.Width(), cursor.image.Height(),
                                                                 cursor.hotX, cursor.hotY, {}, ++lastKey}).second;
  picture.argb.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.argb.push_back(cursor.image.Opaque(x, y) ? 0xFF000000 | gdi::ToPixel(cursor.image.Get(x, y)) : 0);
  return picture;
}

}  // namespace

bool SetCursor(std::string_view name) {
  gdi::ResourceName key(name);
  const gdi::Cursor* cursor = gdi::FindCursor(key);
  if (!cursor) return false;
  CursorPictures& pictures = ThePictures();
  if (pictures.shownKey == key.Key()) return true;
  pictures.shownKey = key.Key();
  TheLoop().cursor = name;
  display::Current().ShowCursor(PictureOf(*cursor));
  TheObserver().CursorShown(name);
  return true;
}

std::string CurrentCursor() { return TheLoop().cursor; }

void SetInputSource(InputSource* source) {
  TheLoop().source = source;
  TheObserver().WhileAwaiting(source ? RunPolls : std::function<void()>());
}

void PollWhileWaiting(std::function<void()> poll, std::function<std::vector<int>()> watched) {
  TheLoop().polls.push_back({std::move(poll), std::move(watched)});
}

void DeliverHostInput(const display::HostInput& input) { Deliver(input); }

LResult DefWindowProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  WindowRecord* r = Find(w);
  if (!r) return 0;
  switch (id) {
    case msg::kClose:
      DestroyWindow(w);
      return 0;
    case msg::kEraseBackground: {
      if (!r->cls->background) return 0;
      auto* dc = reinterpret_cast<gdi::DeviceContext*>(lp);
      dc->FillRect(GetClientRect(w), *r->cls->background);
      return 1;
    }
    case msg::kPaint: {
      PaintSession session = BeginPaint(w);
      EndPaint(w, session);
      return 0;
    }
    case msg::kSetText:
      if (r->IsChild())
        InvalidateRect(w, nullptr, true);
      else
        DrawFrame(w);
      return 0;
    case msg::kActivate:
      if (wp && GetTopLevel(GetFocus()) != w) SetFocus(w);
      return 0;
    case msg::kSysCommand:
      switch (static_cast<int>(wp)) {
        case kSysClose: SendMessage(w, msg::kClose); break;
        case kSysMinimize: ShowWindow(w, kShowMinimize); break;
        case kSysMaximize: ShowWindow(w, kShowMaximized); break;
        case kSysRestore: ShowWindow(w, kShowRestore); break;
        case kSysMove: internal::TrackMove(w, std::nullopt); break;
        case kSysDragMove: internal::TrackMove(w, UnpackPoint(lp)); break;
      }
      return 0;
    case msg::kSysKeyDown:
    case msg::kSysChar: {
      WindowHandle top = GetTopLevel(w);
      if (id == msg::kSysChar && wp == ' ') {
        PostMessage(top, msg::kSysCommand, kSysKeyMenu, ' ');
        return 0;
      }
      if (id == msg::kSysKeyDown && wp == static_cast<WParam>(key::Function(4))) {
        PostMessage(top, msg::kSysCommand, kSysClose, 0);
        return 0;
      }
      if (MenuBar* menu = GetMenuBar(top)) menu->MenuKey(id, wp);
      return 0;
    }
    case msg::kQueryEndSession:
      return 1;
    default:
      return 0;
  }
}

}  // namespace tandor::user
