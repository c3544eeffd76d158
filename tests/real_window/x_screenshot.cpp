// x_screenshot WINDOW FILE.png [X,Y]...: writes what the X server shows of the window
// (its id as xdotool prints it) as a PNG, and prints the colour at each point as RRGGBB.
#include "platform/automation/png.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Capture(Display* x, Window window, tandor::display::Framebuffer& out) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x, window, &attributes)) return false;
  XImage* image = XGetImage(x, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  out.Resize(attributes.width, attributes.height, 0);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) out.Row(y)[x] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x_screenshot WINDOW FILE.png [X,Y]...\n");
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "x_screenshot: no X display\n");
    return 1;
  }
  tandor::display::Framebuffer shot;
  bool captured = Capture(x, std::strtoul(argv[1], nullptr, 0), shot);
  XCloseDisplay(x);
  if (!captured || !tandor::automation::WritePng(argv[2], shot)) {
    std::fprintf(stderr, "x_screenshot: window %s could not be captured\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    int px = 0, py = 0;
    if (std::sscanf(argv[i], "%d,%d", &px, &py) != 2 || px < 0 || py < 0 || px >= shot.width ||
        py >= shot.height) {
      std::fprintf(stderr, "x_screenshot: no point %s in the window\n", argv[i]);
      return 1;
    }
    std::printf("%06X\n", shot.At(px, py));
  }
  return 0;
}
