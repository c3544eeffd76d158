// The screen of a program and where it goes: `headless` keeps the framebuffer in memory,
// `sdl` shows it in a host window and brings the host's keyboard and mouse in. Drawing
// only ever touches the framebuffer; a back end takes a copy at most at the display rate.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandor::display {

// 0x00RRGGBB.
using Pixel = std::uint32_t;

struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row after row, top first

  void Resize(int w, int h, Pixel fill);
  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
};

// Screen pixels from left and top up to right and bottom, these not included.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};

// An image with alpha (0xAARRGGBB), used for the mouse cursor.
struct CursorPicture {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> argb;
  // Nonzero: whoever shows a picture under this key shows this very picture under it, ever,
  // so that a display may know it again by the key alone.
  std::uint64_t key = 0;
};

enum class InputKind { KeyDown, KeyUp, Text, ButtonDown, ButtonUp, Motion, Close };

// One happening at the host, already in the machine's terms: keys as virtual keys of
// platform/input/keys.h, positions in screen pixels.
struct HostInput {
  InputKind kind = InputKind::Motion;
  int key = 0;           // virtual key (KeyDown/KeyUp)
  bool shift = false, ctrl = false, alt = false;
  bool printable = false;  // KeyDown whose character arrives as a separate Text input
  bool repeat = false;     // KeyDown of a key held down
  std::string text;      // Text: UTF-8
  int x = 0, y = 0;      // mouse position
  int button = 0;        // 0 left, 1 right
  // ButtonDown: when the host saw it, on a clock of the host's (only differences count),
  // so that a double-click is one however late it is taken.
  std::optional<std::uint32_t> pressTimeMs;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual std::string_view Name() const = 0;

  // For drawing and reading pixels: paints put off until now are made first.
  Framebuffer& Screen() {
    PaintPutOff();
    return screen_;
  }
  // For the screen's size; the pixels may still lack paints put off.
  const Framebuffer& Screen() const { return screen_; }
  // Drawing calls this after changing the pixels of `area` (or of the whole screen); cheap,
  // so it may be called for every call.
  void Touch(const Area& area);
  void Touch() { Touch({0, 0, screen_.width, screen_.height}); }
  bool Dirty() const { return dirty_; }
  // The window system puts a paint off until the screen is next drawn on, read or shown:
  // `paint` makes all it has put off. A paint that only the next one would cover costs
  // nothing then.
  void PutOffPaint(void (*paint)()) { putOff_ = paint; }
  bool PaintsPutOff() const { return putOff_ != nullptr; }
  void PaintPutOff() {
    if (auto paint = std::exchange(putOff_, nullptr)) paint();
  }

  // Presents what changed when the last frame is old enough (the display's rate).
  virtual void MaybePresent() = 0;
  // Presents what changed now; called before waiting for input.
  virtual void Flush() = 0;
  // Takes one host input without waiting; false when there is none.
  virtual bool Poll(HostInput& input) = 0;
  // Waits for host input, watching `watched` beside it: false when one of them became
  // readable first, or the host display went away. A display without input answers false
  // at once.
  virtual bool Wait(HostInput& input, std::span<const int> watched) = 0;
  virtual void ShowCursor(const CursorPicture& picture) = 0;
  // Headless displays have no input of their own.
  virtual bool HasInput() const = 0;
  // The host display went away: nothing comes from it, nothing reaches it any more.
  virtual bool Lost() const { return false; }
  // What the host shows now, in screen pixels (tests compare it with the framebuffer);
  // false when it cannot be read back.
  virtual bool ReadShown(Framebuffer& out) = 0;
  // The clipboard's text, UTF-8: the host's where there is a host, else one kept by the
  // display for this program's session.
  virtual std::string ClipboardText() { return clipboard_; }
  virtual void SetClipboardText(std::string_view utf8) { clipboard_ = utf8; }

 protected:
  // What drawing changed since the last call (all of it at first): a frame need copy no more.
  Area TakeTouched();

  Framebuffer screen_;
  bool dirty_ = true;

 private:
  std::string clipboard_;
  void (*putOff_)() = nullptr;
  Area touched_{0, 0, 1 << 30, 1 << 30};
};

std::unique_ptr<Display> MakeHeadless(int width, int height);
// nullptr when no host display can be opened; `scale` 0 picks the largest whole factor
// that fits the host display.
std::unique_ptr<Display> MakeSdl(int width, int height, int scale = 0);

// The name TANDOR_DISPLAY asks for; without it `headless` when a script drives the run,
// else `sdl` when a host display is reachable, else `headless`.
std::string ChosenName();

// The display of this process. Open() replaces it (an `sdl` that cannot be opened falls
// back to headless); Current() opens the chosen one with the machine's screen on first use.
Display& Open(std::string_view name, int width, int height);
Display& Current();
bool IsOpen();
void Close();

// Displays call this when they present a frame. The first one of the process appends
// `first-frame DISPLAY SECONDS` (host wall clock) to the file TANDOR_FIRST_FRAME names, if
// any: benchmarks time the start with it.
void NoteFramePresented();

}  // namespace tandor::display
