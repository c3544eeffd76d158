// Moving a top-level window as Windows 3.1 does: an inverted outline follows the mouse or
// the arrow keys, and the window goes where the outline is left.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_tree.h"

namespace tandor::user {
namespace {

constexpr int kKeyStep = 8;
constexpr int kOutlineWidth = 3;

class Outline {
 public:
  explicit Outline(const gdi::Rect& r) : rect_(r) { Show(true); }
  ~Outline() { Show(false); }
  Outline(const Outline&) = delete;
  Outline& operator=(const Outline&) = delete;

  const gdi::Rect& Rect() const { return rect_; }
  void Show(bool show) {
    if (show != shown_) Invert();
  }
  void MoveTo(const gdi::Rect& r) {
    bool shown = shown_;
    Show(false);
    rect_ = r;
    Show(shown);
  }

 private:
  // Inverting twice restores the pixels, so the outline leaves nothing behind.
  void Invert() {
    gdi::DeviceContext dc(display::Current(), {0, 0}, {{0, 0, metrics::ScreenWidth(), metrics::ScreenHeight()}});
    const gdi::Rect& r = rect_;
    int w = kOutlineWidth;
    dc.InvertRect({r.left, r.top, r.right, r.top + w});
    dc.InvertRect({r.left, r.bottom - w, r.right, r.bottom});
    dc.InvertRect({r.left, r.top + w, r.left + w, r.bottom - w});
    dc.InvertRect({r.right - w, r.top + w, r.right, r.bottom - w});
    shown_ = !shown_;
  }

  gdi::Rect rect_;
  bool shown_ = false;
};

// `start` moved by `offset`, kept inside the screen.
gdi::Rect Placed(const gdi::Rect& start, gdi::Point offset) {
  int left = std::clamp(start.left + offset.x, 0, std::max(0, metrics::ScreenWidth() - start.Width()));
  int top = std::clamp(start.top + offset.y, 0, std::max(0, metrics::ScreenHeight() - start.Height()));
  return {left, top, left + start.Width(), top + start.Height()};
}

// What a key does to the move: false when it ends it (`accepted` says how).
bool MoveKey(int vk, gdi::Point& offset, bool& accepted) {
  switch (vk) {
    case key::kLeft: offset.x -= kKeyStep; return true;
    case key::kRight: offset.x += kKeyStep; return true;
    case key::kUp: offset.y -= kKeyStep; return true;
    case key::kDown: offset.y += kKeyStep; return true;
    case key::kEnter: accepted = true; return false;
    case key::kEscape: return false;
    default: return true;
  }
}

}  // namespace

void internal::TrackMove(WindowHandle w, std::optional<gdi::Point> pressed) {
  if (!IsWindow(w) || w != GetTopLevel(w)) return;
  gdi::Rect start = GetWindowRect(w);
  gdi::Point offset;
  bool accepted = false;
  {
    Outline outline(start);
    SetCapture(w);
    TrackInput(
        w,
        [&](const Message& m) {
          bool going = true;
          if (m.id == msg::kKeyDown || m.id == msg::kSysKeyDown) going = MoveKey(static_cast<int>(m.w), offset, accepted);
          else if (m.id == msg::kMouseMove && pressed) offset = {m.screenPoint.x - pressed->x, m.screenPoint.y - pressed->y};
          else if (m.id == (pressed ? msg::kLButtonUp : msg::kLButtonDown)) going = !(accepted = true);
          outline.MoveTo(Placed(start, offset));
          return going;
        },
        [&](bool pausing) { outline.Show(!pausing); });
    if (GetCapture() == w) ReleaseCapture();
  }
  gdi::Rect target = Placed(start, offset);
  if (accepted && IsWindow(w) && target != start) MoveWindow(w, target);
}

}  // namespace tandor::user
