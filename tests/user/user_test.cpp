/*
 * Drives the window layer on a headless 640 by 480 display and checks which messages arrive, in
 * what order, and what ends up on the screen. The window procedure of the two test classes logs
 * into one shared vector and then hands the message to the default handling, so windows behave
 * normally while being watched. A test makes its windows, empties the log, posts messages or
 * delivers host input, drains the queue and compares the log or single pixels. Host input and
 * posted messages show up in the log only after the queue has been drained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/user/keys.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace tandor::user {
namespace {

struct Seen {
  WindowHandle window;
  MessageId id;
  WParam w;
  LParam l;
};
// Shared by all windows of both classes, so a test must clear it after its set-up, or the messages
// of creating and first painting the windows are counted too.
std::vector<Seen> seen;

LResult Recording(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  // Moves are left out so that tests which index from the end of the log are not shifted by them.
  if (id != msg::kMouseMove) seen.push_back({w, id, wp, lp});
  return DefWindowProc(w, id, wp, lp);
}

// 0 stands for no filter and returns the ids of the whole log, so messages with the id 0 cannot be
// picked out this way.
std::vector<MessageId> SeenIds(MessageId only = 0) {
  std::vector<MessageId> ids;
  for (const Seen& s : seen)
    if (!only || s.id == only) ids.push_back(s.id);
  return ids;
}

// Dispatches what is pending, never waiting (a headless run without a script would end).
void Pump() {
  Message m;
  while (PeekMessage(m, true)) {
    // Turns a key press into a character message, which is queued and picked up by a later round
    // of this same loop.
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

// The point is in screen coordinates, as from the host; tests convert client points with
// ClientToScreen first.
void Press(gdi::Point screen, int button = 0, bool down = true) {
  display::HostInput input;
  input.kind = down ? display::InputKind::ButtonDown : display::InputKind::ButtonUp;
  input.x = screen.x;
  input.y = screen.y;
  input.button = button;
  DeliverHostInput(input);
}

void Click(gdi::Point screen) {
  Press(screen, 0, true);
  Press(screen, 0, false);
}

class Windows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display::Open("headless", 640, 480);
    // The classes differ in two ways that tests rely on: only "rec" asks for double-clicks, and
    // the grey and white brushes tell by a pixel which window was painted there.
    RegisterWindowClass({"rec", kClassDoubleClicks, Recording, gdi::brushes::kLightGrey});
    RegisterWindowClass({"plain", 0, Recording, gdi::brushes::kWhite});
  }
  void SetUp() override {
    // Drained before the clear, so that messages left from an earlier test do not land in this
    // one's log.
    Pump();
    seen.clear();
  }
  void TearDown() override {
    for (WindowHandle w : made) DestroyWindow(w);
    Pump();
  }
  WindowHandle Make(const char* cls, gdi::Rect rect, std::uint32_t style = kStyleOverlappedWindow | kStyleVisible,
                    WindowHandle parent = {}, int id = 0) {
    WindowHandle w = CreateWindow({cls, "Fenster", style, rect, parent, id});
    // Children are not listed, because destroying the parent destroys them with it.
    if (!(style & kStyleChild)) made.push_back(w);
    return w;
  }
  display::Framebuffer& Screen() { return display::Current().Screen(); }
  std::vector<WindowHandle> made;
};

TEST_F(Windows, PostedMessagesComeInOrderBeforePaintAndSendIsAtOnce) {
  WindowHandle w = Make("rec", {10, 10, 300, 200});
  Pump();
  seen.clear();
  // Invalidated before anything is posted, yet the paint message comes last: it is produced only
  // once no posted message is waiting. The sent message skips the queue, which gives the order 3,
  // 1, 2, paint.
  InvalidateRect(w, nullptr, false);
  PostMessage(w, msg::kUser + 1);
  PostMessage(w, msg::kUser + 2);
  EXPECT_EQ(SendMessage(w, msg::kUser + 3), 0);
  EXPECT_EQ(SeenIds(), std::vector<MessageId>({msg::kUser + 3}));
  Pump();
  EXPECT_EQ(SeenIds(), std::vector<MessageId>({msg::kUser + 3, msg::kUser + 1, msg::kUser + 2, msg::kPaint}));
}

TEST_F(Windows, PaintErasesWithTheClassBrushOnlyWhenAsked) {
  WindowHandle w = Make("rec", {10, 10, 300, 200});
  Pump();
  gdi::Point origin = ClientToScreen(w, {0, 0});
  auto pixel = [&](int x, int y) { return gdi::FromPixel(Screen().At(origin.x + x, origin.y + y)); };
  EXPECT_EQ(pixel(5, 5), gdi::colors::kLightGrey);
  // Drawn straight to the screen without invalidating anything, so the black stays until an update
  // with erasing covers it.
  GetClientContext(w).FillRect({0, 0, 100, 100}, gdi::brushes::kBlack);
  gdi::Rect part{0, 0, 50, 50};
  InvalidateRect(w, &part, false);
  Pump();
  EXPECT_EQ(pixel(5, 5), gdi::colors::kBlack);
  InvalidateRect(w, &part, true);
  gdi::Rect other{60, 60, 70, 70};
  // Asking for no erasing here does not cancel the request of the call before. The two areas merge
  // into their bounding rectangle, 0 to 70 both ways, and all of it is erased, including the strip
  // neither call named.
  InvalidateRect(w, &other, false);
  EXPECT_EQ(GetUpdateRect(w), (gdi::Rect{0, 0, 70, 70}));
  Pump();
  EXPECT_EQ(pixel(5, 5), gdi::colors::kLightGrey);
  // The right and bottom edges are exclusive, so 69 is the last pixel inside an area that ends at
  // 70.
  EXPECT_EQ(pixel(69, 69), gdi::colors::kLightGrey);
  EXPECT_EQ(pixel(80, 80), gdi::colors::kBlack);  // outside the update area
  EXPECT_TRUE(GetUpdateRect(w).Empty());
}

TEST_F(Windows, UpdateWindowPaintsParentThenChildAtOnce) {
  WindowHandle w = Make("rec", {10, 10, 300, 200});
  WindowHandle child = Make("rec", {10, 10, 60, 30}, kStyleChild | kStyleVisible, w, 33);
  Pump();
  seen.clear();
  InvalidateRect(w, nullptr, true);
  // No Pump follows, so paint messages found in the log were delivered within this call.
  UpdateWindow(w);
  std::vector<WindowHandle> painted;
  for (const Seen& s : seen)
    if (s.id == msg::kPaint) painted.push_back(s.window);
  EXPECT_EQ(painted, std::vector<WindowHandle>({w, child}));
  EXPECT_EQ(GetDlgItem(w, 33), child);
}

TEST_F(Windows, WindowsInFrontClipDrawingBehind) {
  WindowHandle back = Make("rec", {0, 0, 400, 300});
  WindowHandle front = Make("plain", {100, 100, 200, 200});
  Pump();
  // The fill is larger than the window on purpose: it has to be cut off at the front window, which
  // covers (150, 150) but not (90, 150).
  GetClientContext(back).FillRect({0, 0, 640, 480}, gdi::brushes::kBlack);
  EXPECT_EQ(gdi::FromPixel(Screen().At(150, 150)), gdi::colors::kWhite);
  EXPECT_EQ(gdi::FromPixel(Screen().At(90, 150)), gdi::colors::kBlack);
  DestroyWindow(front);
  Pump();  // what the front window covered is painted again
  EXPECT_EQ(gdi::FromPixel(Screen().At(150, 150)), gdi::colors::kLightGrey);
  (void)back;
}

TEST_F(Windows, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  WindowHandle dbl = Make("rec", {0, 0, 300, 300});
  Pump();
  gdi::Point p = ClientToScreen(dbl, {50, 50});
  seen.clear();
  Click(p);
  Click(p);
  Click({p.x + kDoubleClickDistance + 1, p.y});  // a third press starts anew, and is too far
  Click({p.x + kDoubleClickDistance + 1, p.y});  // a double-click of its own, 5 pixels away
  Pump();
  // The four presses arrive as down, double, down, double. A press that completed a double-click
  // cannot be the first half of the next one.
  EXPECT_EQ(SeenIds(msg::kLButtonDown).size() + SeenIds(msg::kLButtonDoubleClick).size(), 4u);
  EXPECT_EQ(SeenIds(msg::kLButtonDoubleClick).size(), 2u);
  seen.clear();
  Click(p);
  // Waits in real time, 20 ms past the limit, so the same place alone no longer makes a
  // double-click.
  std::this_thread::sleep_for(std::chrono::milliseconds(kDoubleClickMs + 20));
  Click(p);
  Pump();
  EXPECT_EQ(SeenIds(msg::kLButtonDoubleClick).size(), 0u);

  WindowHandle single = Make("plain", {320, 0, 600, 300});
  Pump();
  seen.clear();
  gdi::Point q = ClientToScreen(single, {10, 10});
  Click(q);
  Click(q);
  Pump();
  EXPECT_EQ(SeenIds(msg::kLButtonDown).size(), 2u);
  EXPECT_EQ(SeenIds(msg::kLButtonDoubleClick).size(), 0u);
}

TEST_F(Windows, KeysGoToTheFocusAndTranslateIntoCharacters) {
  WindowHandle w = Make("rec", {0, 0, 300, 300});
  Pump();
  EXPECT_EQ(GetFocus(), w);
  seen.clear();
  PostMessage(w, msg::kKeyDown, key::Letter('B'), 1);
  PostMessage(w, msg::kKeyDown, key::kAdd, 1);
  PostMessage(w, msg::kKeyDown, key::Function(5), 1);
  PostMessage(w, msg::kKeyDown, key::Letter('C'), 1 | kKeyTextSeparate);
  Pump();
  std::vector<WParam> chars;
  for (const Seen& s : seen)
    if (s.id == msg::kChar) chars.push_back(s.w);
  // B without Shift gives a small b and the grey plus its sign. F5 has no character, and C is
  // flagged as having its text delivered separately, so translating it as well would enter the
  // letter twice.
  EXPECT_EQ(chars, std::vector<WParam>({'b', '+'}));

  display::HostInput text;
  text.kind = display::InputKind::Text;
  text.text = "ä☺";
  seen.clear();
  DeliverHostInput(text);
  Pump();
  ASSERT_EQ(SeenIds(msg::kChar).size(), 1u);  // the smiley has no ANSI character
  EXPECT_EQ(seen.back().w, 0xE4u);
}

TEST_F(Windows, DisabledWindowsGetNoInputAndCaptureTakesTheMouse) {
  WindowHandle w = Make("rec", {0, 0, 300, 300});
  WindowHandle other = Make("rec", {320, 0, 600, 300});
  Pump();
  gdi::Point inside = ClientToScreen(w, {20, 20});
  EnableWindow(w, false);
  seen.clear();
  Click(inside);
  Pump();
  EXPECT_TRUE(SeenIds(msg::kLButtonDown).empty());
  EnableWindow(w, true);
  SetCapture(other);
  Click(inside);
  Pump();
  ReleaseCapture();
  ASSERT_EQ(SeenIds(msg::kLButtonDown).size(), 1u);
  // The click ends the log with down and up, so the last but one entry is the press. It went to
  // the capturing window although the point lies in the other one.
  EXPECT_EQ(seen[seen.size() - 2].window, other);
}

TEST_F(Windows, ShowStatesSendTheirSizes) {
  WindowHandle w = Make("rec", {50, 50, 350, 250});
  Pump();
  seen.clear();
  ShowWindow(w, kShowMaximized);
  auto size = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.id == msg::kSize; });
  ASSERT_NE(size, seen.end());
  // Refers into the log, so it must not be used after the next clear.
  const Seen& maximised = *size;
  EXPECT_EQ(maximised.w, static_cast<WParam>(kSizeMaximized));
  EXPECT_EQ(UnpackPoint(maximised.l), (gdi::Point{640, 480 - metrics::CaptionHeight()}));
  EXPECT_TRUE(IsZoomed(w));
  seen.clear();
  ShowWindow(w, kShowMinimize);
  EXPECT_TRUE(IsIconic(w));
  ASSERT_EQ(SeenIds(msg::kSize).size(), 1u);
  EXPECT_EQ(std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.id == msg::kSize; })->w,
            static_cast<WParam>(kSizeMinimized));
  EXPECT_TRUE(GetClientRect(w).Empty());
  ShowWindow(w, kShowRestore);
  // One restore leads from minimised straight to the rectangle held before maximising, not back to
  // the maximised state.
  EXPECT_EQ(GetWindowRect(w), (gdi::Rect{50, 50, 350, 250}));
  MoveWindow(w, {-1, -1, 639, 414});
  EXPECT_EQ(GetWindowRect(w), (gdi::Rect{-1, -1, 639, 414}));
}

TEST_F(Windows, ScrollBarNotifiesItsParent) {
  WindowHandle w = Make("rec", {0, 0, 400, 400});
  WindowHandle bar = Make(kScrollBarClass, {308, 38, 332, 345}, kStyleChild | kStyleVisible, w, 911);
  SetScrollRange(bar, 1, 40000);
  // Returns the position before the call, here 1, the lower end of the range.
  EXPECT_EQ(SetScrollPos(bar, 50000), 1);
  EXPECT_EQ(GetScrollPos(bar), 40000);  // kept within the range
  SetScrollPos(bar, 1);
  Pump();
  // Stays valid for all the clicks below, as the bar is not moved.
  gdi::Rect r = GetWindowRect(bar);
  auto codes = [&] {
    std::vector<std::pair<int, int>> out;
    for (const Seen& s : seen)
      if (s.id == msg::kVScroll && s.window == w) out.push_back({static_cast<int>(s.w), ScrollPosition(s.l)});
    return out;
  };
  seen.clear();
  Click({r.left + 5, r.top + 3});         // the up arrow
  Click({r.left + 5, r.bottom - 3});      // the down arrow
  Click({r.left + 5, r.top + 200});       // the track below the thumb
  Pump();
  using P = std::vector<std::pair<int, int>>;
  // Each click gives its action on the press and an end code on the release. Line and page steps
  // carry the position 0; only the thumb codes report a real one.
  EXPECT_EQ(codes(), (P{{kScrollLineUp, 0}, {kScrollEnd, 0}, {kScrollLineDown, 0}, {kScrollEnd, 0},
                        {kScrollPageDown, 0}, {kScrollEnd, 0}}));
  // Dragging the thumb to the end reports the full 16-bit position.
  seen.clear();
  // The clicks above left the position at 1, so the thumb still sits at the top, where this press
  // meets it.
  Press({r.left + 5, r.top + 20});
  Pump();  // the press takes the capture
  display::HostInput move;
  move.kind = display::InputKind::Motion;
  move.x = r.left + 5;
  // Lies 50 pixels below the bar; the capture keeps the drag going there, and the position stops
  // at the end of the range.
  move.y = r.bottom + 50;
  DeliverHostInput(move);
  Press({r.left + 5, r.bottom + 50}, 0, false);
  Pump();
  EXPECT_EQ(codes(), (P{{kScrollThumbTrack, 40000}, {kScrollThumbPosition, 40000}, {kScrollEnd, 0}}));
  EXPECT_EQ(GetScrollPos(bar), 1);  // the program sets the position, not the bar
  seen.clear();
  ScrollBarAction(bar, kScrollThumbPosition, 280);
  Pump();
  EXPECT_EQ(codes(), (P{{kScrollThumbTrack, 280}, {kScrollThumbPosition, 280}, {kScrollEnd, 0}}));
  EXPECT_EQ(FindScrollBar(w), bar);
  // A scripted drag ends within the range, as the mouse's does; behind a modal window,
  // where the parent is disabled, the bar tells nothing.
  SetScrollRange(bar, 1, 30);
  seen.clear();
  ScrollBarAction(bar, kScrollThumbPosition, 65535);
  ScrollBarAction(bar, kScrollThumbPosition, -5);
  EnableWindow(w, false);
  ScrollBarAction(bar, kScrollThumbPosition, 12);
  ScrollBarAction(bar, kScrollLineDown);
  Pump();
  // 65535 is cut to 30 and -5 raised to 1, three codes each; the two actions after disabling the
  // parent add nothing.
  EXPECT_EQ(codes(), (P{{kScrollThumbTrack, 30}, {kScrollThumbPosition, 30}, {kScrollEnd, 0},
                        {kScrollThumbTrack, 1}, {kScrollThumbPosition, 1}, {kScrollEnd, 0}}));
}

TEST_F(Windows, ActivationFocusAndDestroyOrder) {
  WindowHandle owner = Make("rec", {0, 0, 300, 300});
  WindowHandle owned = Make("rec", {50, 50, 200, 200}, kStylePopup | kStyleCaption | kStyleVisible, owner);
  EXPECT_EQ(GetActiveWindow(), owned);
  EXPECT_EQ(GetFocus(), owned);
  seen.clear();
  DestroyWindow(owner);
  std::vector<WindowHandle> destroyed;
  for (const Seen& s : seen)
    if (s.id == msg::kDestroy) destroyed.push_back(s.window);
  // The owned window goes first, so its owner still exists while it handles its own destruction.
  EXPECT_EQ(destroyed, std::vector<WindowHandle>({owned, owner}));
  EXPECT_FALSE(IsWindow(owned));
  // Both handles are dead by now, so TearDown must not destroy them again.
  made.clear();
}

// Closing the host window is the main window's close, but not while a modal window has
// disabled it: the close handling would destroy the window under the modal loop.
TEST_F(Windows, HostCloseClosesTheMainWindowOnlyWhenItIsEnabled) {
  WindowHandle main = Make("rec", {0, 0, 300, 300});
  SetMainWindow(main);
  display::HostInput close;
  close.kind = display::InputKind::Close;
  EnableWindow(main, false);
  seen.clear();
  DeliverHostInput(close);
  Pump();
  EXPECT_TRUE(SeenIds(msg::kClose).empty());
  EnableWindow(main, true);
  DeliverHostInput(close);
  Pump();
  EXPECT_EQ(SeenIds(msg::kClose).size(), 1u);
  // The log's window procedure passes the close on to the default handling, which destroys the
  // window.
  EXPECT_FALSE(IsWindow(main));
  // The setting outlasts the test, so the dead handle is taken out before another test delivers
  // host input.
  SetMainWindow({});
  made.clear();
}

}  // namespace
}  // namespace tandor::user
