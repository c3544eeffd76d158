#include "platform/display/x_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>

namespace tandor::display {
namespace {

std::atomic<bool> lost{false};
XErrorHandler previousErrorHandler = nullptr;

void NoteLost(Display* display) {
  if (!lost.exchange(true))
    std::fprintf(stderr, "tandor: the connection to the X server %s broke; the program ends\n",
                 DisplayString(display));
}

// Returning leads Xlib on to the exit handler of the connection.
int OnBroken(Display* display) {
  NoteLost(display);
  return 0;
}

// Returning leaves the connection unusable, and Xlib returns to its caller.
void OnBrokenExit(Display* display, void*) { NoteLost(display); }

// The libraries on the connection report their requests failing once it broke: by then
// those reports say nothing more.
int OnError(Display* display, XErrorEvent* error) {
  if (lost || !previousErrorHandler) return 0;
  return previousErrorHandler(display, error);
}

}  // namespace

void WatchHostConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(OnBroken);
  if (XErrorHandler previous = XSetErrorHandler(OnError); previous != OnError) previousErrorHandler = previous;
  XSetIOErrorExitHandler(info.info.x11.display, OnBrokenExit, nullptr);
}

bool HostConnectionLost() { return lost; }

int HostConnectionDescriptor(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

}  // namespace tandor::display
