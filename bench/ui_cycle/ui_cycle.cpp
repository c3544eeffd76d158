// 10,000 cycles of what a long file operation does between its steps: change a text line
// of a small modeless window, repaint it at once, let one message through. Prints the
// microseconds per cycle in the headless display and in the SDL display (needs X); with the
// argument `headless` or `sdl` only that display's figure.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/display/display.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace {

using namespace tandor;
using namespace tandor::user;

constexpr int kCycles = 10000;

LResult StaticProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  if (id != msg::kPaint) return DefWindowProc(w, id, wp, lp);
  PaintSession s = BeginPaint(w);
  s.dc.TextOut(0, 0, GetWindowText(w));
  EndPaint(w, s);
  return 0;
}

double MicrosecondsPerCycle() {
  WindowHandle main = CreateWindow({"benchmain", "Tandor", kStyleOverlappedWindow | kStyleVisible, {0, 0, 640, 480}});
  WindowHandle box = CreateWindow({"benchmain", "Ich kopiere...", kStylePopup | kStyleCaption | kStyleVisible,
                                   {150, 150, 490, 280}, main});
  WindowHandle line = CreateWindow({"benchstatic", "", kStyleChild | kStyleVisible, {10, 40, 330, 56}, box, 33});
  while (PumpOneMessage()) {
  }
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCycles; ++i) {
    SetWindowText(line, "C:\\DOS\\DATEI" + std::to_string(i) + ".TXT");
    UpdateWindow(box);
    PumpOneMessage();
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  DestroyWindow(main);
  while (PumpOneMessage()) {
  }
  return std::chrono::duration<double, std::micro>(elapsed).count() / kCycles;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterWindowClass({"benchmain", 0, nullptr, gdi::brushes::kLightGrey});
  RegisterWindowClass({"benchstatic", 0, StaticProc, gdi::brushes::kLightGrey});
  if (argc > 1) {
    std::string only = argv[1];
    if (display::Open(only, 640, 480).Name() != only) return 1;
    std::printf("%.3f\n", MicrosecondsPerCycle());
    return 0;
  }
  display::Open("headless", 640, 480);
  double headless = MicrosecondsPerCycle();
  std::printf("ui_cycle headless: %.2f us per cycle (goal < 20)\n", headless);
  if (display::Open("sdl", 640, 480).Name() != "sdl") {
    std::printf("ui_cycle sdl: no display reachable\n");
    return 0;
  }
  double sdl = MicrosecondsPerCycle();
  std::printf("ui_cycle sdl: %.2f us per cycle (%.2fx headless, goal <= 2x)\n", sdl, sdl / headless);
  return 0;
}
