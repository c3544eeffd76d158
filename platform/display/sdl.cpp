// The display in a host window: the framebuffer scaled by a whole factor, host keys and
// mouse in, at most one frame per display refresh out. Frames go through the window's own
// surface, scaled here: no renderer, so the host's 3D libraries are never loaded.
#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "platform/display/display.h"
#include "platform/display/host_library_allocations.h"
#include "platform/display/x_connection.h"
#include "platform/text/text.h"
#include "platform/input/keys.h"

#include <SDL_syswm.h>  // last: it brings in Xlib's macros

namespace tandor::display {
namespace {

namespace key = tandor::input::key;

constexpr auto kFrameInterval = std::chrono::milliseconds(16);
// Host events are fetched at most this often while the program does not wait.
constexpr auto kPollInterval = std::chrono::milliseconds(2);
// How often a wait looks at the other descriptors where the host has no descriptor to watch.
constexpr int kHostlessPollMs = 50;

int VirtualKey(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return key::kA + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return key::k0 + (sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return key::kF1 + (sym - SDLK_F1);
  switch (sym) {
    case SDLK_BACKSPACE: return key::kBackspace;
    case SDLK_TAB: return key::kTab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return key::kEnter;
    case SDLK_ESCAPE: return key::kEscape;
    case SDLK_SPACE: return key::kSpace;
    case SDLK_PAGEUP: return key::kPageUp;
    case SDLK_PAGEDOWN: return key::kPageDown;
    case SDLK_END: return key::kEnd;
    case SDLK_HOME: return key::kHome;
    case SDLK_LEFT: return key::kLeft;
    case SDLK_UP: return key::kUp;
    case SDLK_RIGHT: return key::kRight;
    case SDLK_DOWN: return key::kDown;
    case SDLK_INSERT: return key::kInsert;
    case SDLK_DELETE: return key::kDelete;
    case SDLK_KP_PLUS: return key::kAdd;
    case SDLK_KP_MINUS: return key::kSubtract;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return key::kShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return key::kControl;
    case SDLK_LALT: case SDLK_RALT: return key::kAlt;
    default: return 0;
  }
}

void SetModifiers(SDL_Keymod mod, HostInput& input) {
  input.shift = mod & KMOD_SHIFT;
  input.ctrl = mod & KMOD_CTRL;
  input.alt = mod & KMOD_ALT;
}

// Right Alt is Alt, unless the key typed a character that its own symbol does not
// explain: then it was the layout's AltGr (AltGr+Q is "@" on a German keyboard).
bool TypedByAltGr(const SDL_Keysym& keysym, std::string_view utf8) {
  if (!(keysym.mod & KMOD_RALT) || (keysym.mod & (KMOD_LALT | KMOD_CTRL))) return false;
  std::size_t at = 0;
  int typed = text::ByteForCodePoint(text::CodePage::Ansi, text::DecodeUtf8(utf8, at));
  int own = text::ByteForCodePoint(text::CodePage::Ansi, static_cast<char32_t>(keysym.sym));
  return typed != own && typed != static_cast<unsigned char>(text::AnsiUpper(static_cast<char>(own)));
}

class Sdl final : public Display {
 public:
  Sdl(int width, int height, int scale) : scale_(scale) {
    screen_.Resize(width, height, 0);
    window_ = SDL_CreateWindow("Tandor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width * scale, height * scale, 0);
    if (window_) usable_ = SDL_GetWindowSurface(window_) != nullptr;
    SDL_StartTextInput();
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    WatchHostConnection(window_);
    connection_ = HostConnectionDescriptor(window_);
  }
  ~Sdl() override {
    if (Lost()) return;  // SDL would wait on the dead connection
    for (auto& made : cursors_) SDL_FreeCursor(made.cursor);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // also lets go of what SDL keeps beside the subsystems
  }
  bool Usable() const { return usable_; }

  std::string_view Name() const override { return "sdl"; }
  bool Lost() const override { return HostConnectionLost(); }

  void MaybePresent() override {
    if ((dirty_ || PaintsPutOff()) && Clock::now() - lastFrame_ >= kFrameInterval) {
      PaintPutOff();
      if (dirty_) Present();
    }
    ShowWantedCursorWhenDue();
  }
  void Flush() override {
    PaintPutOff();
    if (dirty_) Present();
    ShowWantedCursor();
  }

  bool Poll(HostInput& input) override {
    auto now = Clock::now();
    if (Lost() || now - lastPoll_ < kPollInterval) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (Translate(e, input)) return true;
    lastPoll_ = now;
    return false;
  }

  bool Wait(HostInput& input, std::span<const int> watched) override {
    Flush();
    SDL_Event e;
    for (;;) {
      if (Lost()) return false;
      if (SDL_PollEvent(&e)) {
        if (Translate(e, input)) return true;
        Flush();  // an exposed window
      } else if (!AwaitHost(watched)) {
        return false;
      }
    }
  }

  // Each picture becomes a host cursor once; showing it again reuses that one. Like frames,
  // cursors reach the host at most at the display's rate: the last one asked for.
  void ShowCursor(const CursorPicture& p) override {
    if (Lost()) return;
    if (SDL_Cursor* cursor = CursorFor(p)) wantedCursor_ = cursor;
    ShowWantedCursorWhenDue();
  }

  bool HasInput() const override { return true; }

  std::string ClipboardText() override {
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
  }
  void SetClipboardText(std::string_view utf8) override { SDL_SetClipboardText(std::string(utf8).c_str()); }

  // What the host has after a frame of what changed since the last one.
  bool ReadShown(Framebuffer& out) override {
    if (Lost()) return false;
    PaintPutOff();
    SDL_Surface* surface = Draw(TakeTouched());
    if (!surface) return false;
    out.Resize(screen_.width, screen_.height, 0);
    std::vector<Pixel> shownRow(static_cast<std::size_t>(screen_.width) * scale_);
    for (int y = 0; y < screen_.height; ++y) {
      if (SDL_ConvertPixels(screen_.width * scale_, 1, surface->format->format, SurfaceRow(surface, y * scale_),
                            surface->pitch, kFramebufferFormat, shownRow.data(),
                            static_cast<int>(shownRow.size() * sizeof(Pixel))) != 0)
        return false;
      for (int x = 0; x < screen_.width; ++x) out.Row(y)[x] = shownRow[static_cast<std::size_t>(x) * scale_] & 0xFFFFFF;
    }
    SDL_UpdateWindowSurface(window_);
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // The framebuffer's pixels, 0x00RRGGBB.
  static constexpr Uint32 kFramebufferFormat = SDL_PIXELFORMAT_RGB888;

  struct MadeCursor {
    CursorPicture picture;  // its key the last one it was shown under
    SDL_Cursor* cursor;
  };

  static bool SamePicture(const CursorPicture& a, const CursorPicture& b) {
    return a.width == b.width && a.height == b.height && a.hotX == b.hotX && a.hotY == b.hotY && a.argb == b.argb;
  }

  // A picture with a key known is found by it; any other by its pixels.
  SDL_Cursor* CursorFor(const CursorPicture& p) {
    if (p.key != 0)
      for (const MadeCursor& made : cursors_)
        if (made.picture.key == p.key) return made.cursor;
    for (MadeCursor& made : cursors_)
      if (SamePicture(made.picture, p)) {
        if (p.key != 0) made.picture.key = p.key;
        return made.cursor;
      }
    SDL_Cursor* cursor = MakeCursor(p);
    if (cursor) cursors_.push_back({p, cursor});
    return cursor;
  }

  SDL_Cursor* MakeCursor(const CursorPicture& p) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, p.width * scale_, p.height * scale_,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto* out = static_cast<std::uint32_t*>(surface->pixels);
    int stride = surface->pitch / 4;
    for (int y = 0; y < p.height * scale_; ++y)
      for (int x = 0; x < p.width * scale_; ++x)
        out[y * stride + x] = p.argb[static_cast<std::size_t>(y / scale_) * p.width + x / scale_];
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, p.hotX * scale_, p.hotY * scale_);
    SDL_FreeSurface(surface);
    return cursor;
  }

  static Uint8* SurfaceRow(SDL_Surface* surface, int y) {
    return static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
  }

  // The pixels of framebuffer row y from `left` to `right`, each `scale_` times; the
  // framebuffer's own when the scale is 1.
  const Pixel* ScaledRow(int y, int left, int right) {
    const Pixel* row = screen_.Row(y);
    if (scale_ == 1) return row + left;
    scaledRow_.resize(static_cast<std::size_t>(right - left) * scale_);
    for (int x = left; x < right; ++x)
      std::fill_n(scaledRow_.begin() + static_cast<std::ptrdiff_t>(x - left) * scale_, scale_, row[x]);
    return scaledRow_.data();
  }

  // The framebuffer's `area` scaled into the window's surface, in the surface's pixel
  // format, each pixel a square of scale_ x scale_ (nearest neighbour); all of it on a
  // surface that is new (the first, or one after a resize). nullptr when there is none.
  SDL_Surface* Draw(Area area) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w < screen_.width * scale_ || surface->h < screen_.height * scale_) return nullptr;
    if (surface != drawnSurface_) area = {0, 0, screen_.width, screen_.height};
    drawnSurface_ = surface;
    if (area.Empty()) return surface;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
    const int width = (area.right - area.left) * scale_;
    const std::size_t offset = static_cast<std::size_t>(area.left) * scale_ * surface->format->BytesPerPixel;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * surface->format->BytesPerPixel;
    for (int y = area.top; y < area.bottom; ++y) {
      Uint8* first = SurfaceRow(surface, y * scale_) + offset;
      SDL_ConvertPixels(width, 1, kFramebufferFormat, ScaledRow(y, area.left, area.right),
                        width * static_cast<int>(sizeof(Pixel)), surface->format->format, first, surface->pitch);
      for (int copy = 1; copy < scale_; ++copy) std::memcpy(SurfaceRow(surface, y * scale_ + copy) + offset, first, rowBytes);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    shownArea_ = {area.left * scale_, area.top * scale_, width, (area.bottom - area.top) * scale_};
    return surface;
  }

  void ShowWantedCursor() {
    if (Lost() || wantedCursor_ == shownCursor_) return;
    SDL_SetCursor(wantedCursor_);
    shownCursor_ = wantedCursor_;
    lastCursor_ = Clock::now();
  }

  void ShowWantedCursorWhenDue() {
    if (wantedCursor_ != shownCursor_ && Clock::now() - lastCursor_ >= kFrameInterval) ShowWantedCursor();
  }

  // Waits until SDL has events to take (true) or one of `watched` is readable (false). The
  // X connection is watched beside them, once SDL has taken what the X library read
  // already; a host without one is looked at every kHostlessPollMs.
  bool AwaitHost(std::span<const int> watched) {
    if (connection_ < 0) return SDL_WaitEventTimeout(nullptr, watched.empty() ? -1 : kHostlessPollMs) == 1;
    SDL_PumpEvents();
    if (Lost() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    std::vector<pollfd> polled{{connection_, POLLIN, 0}};
    for (int fd : watched) polled.push_back({fd, POLLIN, 0});
    while (::poll(polled.data(), polled.size(), -1) < 0 && errno == EINTR) {
    }
    return std::none_of(polled.begin() + 1, polled.end(), [](const pollfd& p) { return p.revents != 0; });
  }

  void Present() {
    if (Lost()) return;
    shownArea_ = {};
    if (Draw(TakeTouched()) && shownArea_.w > 0) SDL_UpdateWindowSurfaceRects(window_, &shownArea_, 1);
    NoteFramePresented();
    dirty_ = false;
    lastFrame_ = Clock::now();
  }

  // The character of a key press arrives as the text event right behind it. A key with
  // Ctrl or Alt is a command key: the window system makes its character itself (Alt+V
  // opens a menu and must not also type "v" into it), so its text goes.
  void PairWithText(const SDL_KeyboardEvent& key, HostInput& input) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
        next.type != SDL_TEXTINPUT)
      return;
    if (TypedByAltGr(key.keysym, next.text.text)) input.alt = input.ctrl = false;
    if (input.alt || input.ctrl)
      SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    else
      input.printable = true;
  }

  // X tells when a button went down; the press event that SDL makes of it follows.
  void NoteHostPressTime(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const XEvent& x = message.msg.x11.event;
    if (message.subsystem == SDL_SYSWM_X11 && x.type == ButtonPress)
      pressTimeMs_ = static_cast<std::uint32_t>(x.xbutton.time);
#else
    (void)message;
#endif
  }

  bool Translate(const SDL_Event& e, HostInput& input) {
    input = HostInput{};
    switch (e.type) {
      case SDL_QUIT:
        input.kind = InputKind::Close;
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Touch();  // the host lost what it showed
        return false;
      case SDL_SYSWMEVENT:
        NoteHostPressTime(*e.syswm.msg);
        return false;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The modifiers of the event itself: by now the host's may be those of later keys.
        modifiers_ = static_cast<SDL_Keymod>(e.key.keysym.mod);
        SetModifiers(modifiers_, input);
        input.key = VirtualKey(e.key.keysym.sym);
        input.kind = e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
        input.repeat = e.key.repeat != 0;
        if (e.type == SDL_KEYDOWN) PairWithText(e.key, input);
        return input.key != 0;
      case SDL_TEXTINPUT:
        input.kind = InputKind::Text;
        input.text = e.text.text;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
        input.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp;
        input.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        input.x = e.button.x / scale_;
        input.y = e.button.y / scale_;
        SetModifiers(modifiers_, input);
        input.pressTimeMs = std::exchange(pressTimeMs_, std::nullopt);
        return true;
      case SDL_MOUSEMOTION:
        input.kind = InputKind::Motion;
        input.x = e.motion.x / scale_;
        input.y = e.motion.y / scale_;
        SetModifiers(modifiers_, input);
        return true;
      default:
        return false;
    }
  }

  int scale_;
  SDL_Window* window_ = nullptr;
  bool usable_ = false;
  std::vector<Pixel> scaledRow_;
  SDL_Surface* drawnSurface_ = nullptr;  // the surface the last frame went to
  SDL_Rect shownArea_{};                 // the part of it that frame drew, in host pixels
  std::vector<MadeCursor> cursors_;  // every cursor asked for so far
  SDL_Cursor* wantedCursor_ = nullptr;
  SDL_Cursor* shownCursor_ = nullptr;
  SDL_Keymod modifiers_ = KMOD_NONE;  // as of the last key event taken
  std::optional<std::uint32_t> pressTimeMs_;
  Clock::time_point lastFrame_{};
  Clock::time_point lastPoll_{};
  Clock::time_point lastCursor_{};
  int connection_ = -1;  // the X connection's descriptor
};

// Only the host's window system that the environment names (X first, as SDL would): where
// it refuses, SDL would go on to a driver without a screen or input ("offscreen"), and the
// program would run unseen. A server that many clients reach at once refuses a connection
// now and then: it is asked again.
bool OpenHostVideo() {
  constexpr int kAttempts = 20;
  constexpr auto kPause = std::chrono::milliseconds(25);
  const char* x = std::getenv("DISPLAY");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, x && *x ? "x11" : "wayland");
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kPause);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  return false;
}

int FittingScale(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int scale = std::min(usable.w * 9 / 10 / width, usable.h * 9 / 10 / height);
  return std::max(scale, 1);
}

}  // namespace

std::unique_ptr<Display> MakeSdl(int width, int height, int scale) {
  // The window's surface in the host's memory, not a texture of a 3D renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A click that also gives the window the focus counts, as on Windows: a busy program that
  // sees both at once must not lose it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  HostLibraryAllocations setUp;
  if (!OpenHostVideo()) return nullptr;
  auto display = std::make_unique<Sdl>(width, height, scale > 0 ? scale : FittingScale(width, height));
  if (!display->Usable()) return nullptr;
  return display;
}

}  // namespace tandor::display
