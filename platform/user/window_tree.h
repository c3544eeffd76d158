// Inside the window system: the record of each window and the state of the one thread.
// Not for programs; they use window.h and message_loop.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/user/window.h"

namespace tandor::user::internal {

struct WindowRecord {
  WindowHandle handle;
  const WindowClass* cls = nullptr;
  WindowProc proc;
  std::string title;
  std::uint32_t style = 0;
  gdi::Rect rect;           // top-level: screen; child: parent's client coordinates
  gdi::Rect restoreRect;    // the normal rectangle while minimised or maximised
  WindowHandle parent;      // child: parent; top-level: owner
  int id = 0;
  void* data = nullptr;
  bool visible = false;
  bool enabled = true;
  int sizeKind = kSizeRestored;
  gdi::Rect update;         // client coordinates
  bool erase = false;
  bool frameDirty = false;
  bool dying = false;       // msg::kDestroy is on its way
  bool destroying = false;  // gone for everyone
  std::vector<WindowHandle> children;
  std::shared_ptr<MenuBar> menu;
  std::string automationName;
  bool modal = false;
  bool procReplaced = false;  // SetWindowProc: the class no longer knows how it paints
  bool paintPutOff = false;   // in State::putOff

  bool IsChild() const { return (style & kStyleChild) != 0; }
};

struct State {
  std::unordered_map<std::uint32_t, std::unique_ptr<WindowRecord>> windows;  // by handle
  // The records Find found last, by handle modulo the size: the window system looks the
  // same few windows up again and again. A record's slot is cleared before it goes.
  std::array<WindowRecord*, 256> found{};
  std::vector<WindowHandle> zOrder;  // top-level windows, back to front
  std::uint32_t nextHandle = 1;
  WindowHandle focus, active, capture, main;
  gdi::Rect desktopDirty;
  std::vector<WindowHandle> putOff;  // windows whose paint waits for the screen's next use
};

// Inline: every lookup of the window system starts here.
inline State& TheState() {
  static State state;
  return state;
}
WindowRecord* Find(WindowHandle w);

gdi::Rect ScreenRect(const WindowRecord& r);        // the whole window
gdi::Rect ClientScreenRect(const WindowRecord& r);  // its client area
// The client area of `r` if its whole window were `whole`: its size needs no walk of the parents.
gdi::Rect ClientRectWithin(const WindowRecord& r, const gdi::Rect& whole);
// Where the window may draw on the screen: its rectangle within its ancestors' client
// areas, less the top-level windows in front of its own.
std::vector<gdi::Rect> VisibleParts(const WindowRecord& r, const gdi::Rect& screenArea);
bool ReallyVisible(const WindowRecord& r);  // it and all its ancestors
// Everything that was under `screenArea` is painted again.
void Reveal(const gdi::Rect& screenArea, WindowHandle except);
// The first window (back to front, parents before children) with something to paint;
// frames and the desktop are painted on the way.
WindowHandle NextToPaint();
void PaintDesktop();
WindowClass ScrollBarClass();
// Moves the top-level window by an outline: with the keys, or dragged by the mouse from
// the screen point `pressed`. Enter or the release puts it there, Escape leaves it.
void TrackMove(WindowHandle w, std::optional<gdi::Point> pressed);
// The next press starts anew: no double-click with the one before (scripted clicks).
void ForgetPress();

}  // namespace tandor::user::internal
