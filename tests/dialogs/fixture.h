// A headless screen, a transcript file, and input given step by step: each time a loop
// waits for input, the next step runs (a key, typing, a click, a script action).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/automation/hooks.h"
#include "platform/automation/transcript.h"
#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"

namespace tandor::user::testing {

class Steps : public InputSource {
 public:
  // Run from the front, in the order in which Then queued them.
  std::deque<std::function<void()>> steps;
  bool FeedNext() override {
    if (steps.empty()) {
      // Out of input inside a modal loop: end it rather than the test program.
      ADD_FAILURE() << "a dialog waited for more input than the test gave";
      // The result -99 is one that no test expects, so the comparison of the result fails as well.
      if (IsDialog(GetActiveWindow())) EndDialog(GetActiveWindow(), -99);
      return true;
    }
    // The step is taken off the queue before it runs, because it may itself open a dialog whose
    // loop calls FeedNext again. Left at the front, it would be run a second time from inside
    // itself.
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  }
};

// Delivers a whole stroke with the modifiers pressed around the key. For Alt+D that is Alt down, D
// down, D up, all with alt set, and then Alt up with alt already cleared.
inline void Key(int vk, bool shift = false, bool alt = false) {
  auto deliver = [](int k, bool down, bool s, bool a) {
    display::HostInput in;
    in.kind = down ? display::InputKind::KeyDown : display::InputKind::KeyUp;
    in.key = k;
    in.shift = s;
    in.alt = a;
    DeliverHostInput(in);
  };
  if (shift) deliver(key::kShift, true, true, alt);
  if (alt) deliver(key::kAlt, true, shift, true);
  deliver(vk, true, shift, alt);
  deliver(vk, false, shift, alt);
  if (alt) deliver(key::kAlt, false, shift, false);
  if (shift) deliver(key::kShift, false, false, false);
}

// The whole string arrives as a single text input, with no key presses around it.
inline void Type(std::string_view utf8) {
  display::HostInput in;
  in.kind = display::InputKind::Text;
  in.text = utf8;
  DeliverHostInput(in);
}

// Takes screen coordinates. A double click is simply two pairs of press and release at the same
// point.
inline void Mouse(gdi::Point screen, bool twice = false) {
  for (int i = 0; i < (twice ? 2 : 1); ++i)
    for (auto kind : {display::InputKind::ButtonDown, display::InputKind::ButtonUp}) {
      display::HostInput in;
      in.kind = kind;
      in.x = screen.x;
      in.y = screen.y;
      DeliverHostInput(in);
    }
}

// A click in the middle of a control.
inline void ClickOn(WindowHandle control, int dx = 0, int dy = 0) {
  // Zero means the middle, decided separately for x and y; other values count from the left or top
  // edge. With edges at 100 and 160, x is 130 by default and 105 for dx 5.
  gdi::Rect r = GetWindowRect(control);
  Mouse({dx ? r.left + dx : (r.left + r.right) / 2, dy ? r.top + dy : (r.top + r.bottom) / 2});
}

inline void Pump() {
  Message m;
  // The true removes the message from the queue; without that the loop would meet the same one
  // again and never end.
  while (PeekMessage(m, true)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Done once per suite; the tests share the display, font height and control classes and must
    // leave them as they are here.
    display::Open("headless", 640, 480);
    gdi::SetSystemFontHeight(16);
    RegisterControlClasses();
  }
  void SetUp() override {
    // Process id and test name keep tests that run at the same time from writing into one file.
    transcript_ = std::filesystem::temp_directory_path() /
                  ("dialogs-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    std::filesystem::remove(transcript_);
    automation::SetTranscriptPath(transcript_.string());
    SetInputSource(&input);
    RegisterWindowClass({"owner", 0, nullptr, gdi::brushes::kWhite});
    main = CreateWindow({"owner", "Haupt", kStyleOverlappedWindow | kStyleVisible, {0, 0, 640, 480}});
    SetMainWindow(main);
    // Clears the messages caused by creating the window, so they do not mix with those of the
    // test.
    Pump();
  }
  void TearDown() override {
    DestroyWindow(main);
    Pump();
    // The input source is a member of this fixture, so the pointer to it must be withdrawn before
    // the fixture goes away.
    SetInputSource(nullptr);
    automation::SetTranscriptPath("");
    std::filesystem::remove(transcript_);
    // Leftover steps mean that a dialog ended sooner than the test planned.
    EXPECT_TRUE(input.steps.empty()) << "steps left over";
    input.steps.clear();
  }
  // Each step runs when the loop next waits for input.
  void Then(std::function<void()> step) { input.steps.push_back(std::move(step)); }
  // Reads the file afresh on each call, so it can be used in the middle of a test. If nothing was
  // written and no file exists, the answer is an empty string.
  std::string Transcript() const {
    std::ifstream in(transcript_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Needs an open dialog: TopDialog answers null when there is none.
  automation::DialogInspector& Top() { return *automation::TopDialog(); }

  Steps input;
  WindowHandle main;
  std::filesystem::path transcript_;
};

}  // namespace tandor::user::testing
