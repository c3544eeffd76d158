/*
 * Keeps the process's one display in a static slot and does the changed-area bookkeeping that back
 * ends share. Open and Current fill the slot; replacing or closing the display ends the references
 * handed out before. Drawing widens one rectangle through Touch, and a back end collects it with
 * TakeTouched when it presents.
 */
#include "platform/display/display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tandor::display {
namespace {

std::unique_ptr<Display>& Slot() {
  static std::unique_ptr<Display> display;
  return display;
}

bool HostDisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

void Framebuffer::Resize(int w, int h, Pixel fill) {
  width = w;
  height = h;
  pixels.assign(static_cast<std::size_t>(w) * h, fill);
}

void Display::Touch(const Area& area) {
  dirty_ = true;
  if (touched_.Empty()) {
    touched_ = area;
    return;
  }
  // One bounding box covers all changes: 0,0-10,10 and 50,50-60,60 become 0,0-60,60, the pixels
  // between included.
  touched_ = {std::min(touched_.left, area.left), std::min(touched_.top, area.top),
              std::max(touched_.right, area.right), std::max(touched_.bottom, area.bottom)};
}

Area Display::TakeTouched() {
  Area touched = std::exchange(touched_, {});
  // The box starts out reaching to 1 << 30, so clamping turns the first call into the whole
  // screen, 0,0-640,480 at that size.
  return {std::max(touched.left, 0), std::max(touched.top, 0), std::min(touched.right, screen_.width),
          std::min(touched.bottom, screen_.height)};
}

std::string ChosenName() {
  const char* chosen = std::getenv("TANDOR_DISPLAY");
  if (chosen && *chosen) return chosen;
  for (const char* name : {"TANDOR_SCRIPT", "TANDOR_REPLAY"})
    if (const char* script = std::getenv(name); script && *script) return "headless";
  return HostDisplayNamed() ? "sdl" : "headless";
}

Display& Open(std::string_view name, int width, int height) {
  auto& slot = Slot();
  slot.reset();
  if (name == "sdl") slot = MakeSdl(width, height);
  // Also reached when MakeSdl gave nullptr or the name is unknown.
  if (!slot) slot = MakeHeadless(width, height);
  return *slot;
}

Display& Current() {
  if (!Slot()) Open("headless", 640, 480);
  return *Slot();
}

bool IsOpen() { return Slot() != nullptr; }

void Close() { Slot().reset(); }

void NoteFramePresented() {
  static bool noted = false;
  if (noted) return;
  // Set before the variable is read, so later frames stop at the flag.
  noted = true;
  const char* path = std::getenv("TANDOR_FIRST_FRAME");
  if (!path || !*path) return;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (std::FILE* f = std::fopen(path, "a")) {
    std::string name(Current().Name());
    std::fprintf(f, "first-frame %s %lld.%09ld\n", name.c_str(), static_cast<long long>(now.tv_sec),
                 now.tv_nsec);
    std::fclose(f);
  }
}

}  // namespace tandor::display
