#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "platform/gdi/device_context.h"
#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "platform/user/keys.h"

namespace tandor::display {
namespace {

using namespace text::literals;

// What the panels draw: boxes, sunken lines, text in a colour, an inverted bar, a scroll.
void DrawScene(Display& d) {
  gdi::DeviceContext dc(d, {0, 0}, {{0, 0, d.Screen().width, d.Screen().height}});
  dc.FillRect({0, 0, 640, 480}, gdi::brushes::kLightGrey);
  dc.SelectPen({gdi::Rgb(136, 136, 136), 3});
  dc.MoveTo(18, 38);
  dc.LineTo(300, 38);
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.SelectBrush(gdi::brushes::kWhite);
  dc.Rectangle({20, 40, 300, 345});
  dc.SetTextColor(gdi::Rgb(0, 0, 255));
  for (int row = 1; row <= 20; ++row) {
    dc.TextOut(40, row * 15 + 27, "README.TXT »Größe« ®"_ansi);
    dc.SetTextAlign(gdi::TextAlign::Right);
    dc.TextOut(210, row * 15 + 27, std::to_string(row * 1200));
    dc.SetTextAlign(gdi::TextAlign::Left);
  }
  dc.InvertRect({23, 43, 297, 57});
  dc.ScrollArea({21, 56, 299, 343}, 0, -15, {21, 41, 299, 343});
  dc.DrawImage(gdi::FindCursor("p37")->image, 400, 100);
}

class Sdl : public ::testing::Test {
 protected:
  void SetUp() override {
    gdi::RegisterDrawnCursors();
    sdl = MakeSdl(640, 480, 1);
    ASSERT_NE(sdl, nullptr) << "no X display: run through tests/display/with_x";
  }
  std::unique_ptr<Display> sdl;
};

TEST_F(Sdl, ShowsTheSamePixelsAsTheHeadlessScreen) {
  auto headless = MakeHeadless(640, 480);
  DrawScene(*headless);
  DrawScene(*sdl);
  ASSERT_EQ(headless->Screen().pixels, sdl->Screen().pixels);
  sdl->Flush();
  Framebuffer shown;
  ASSERT_TRUE(sdl->ReadShown(shown));
  EXPECT_EQ(shown.pixels, headless->Screen().pixels);
}

// The window's surface holds each framebuffer pixel as a square of scale x scale.
TEST(SdlScaled, EveryHostPixelOfASquareIsItsFramebufferPixel) {
  gdi::RegisterDrawnCursors();
  auto sdl = MakeSdl(640, 480, 2);
  ASSERT_NE(sdl, nullptr) << "no X display: run through tests/display/with_x";
  auto headless = MakeHeadless(640, 480);
  DrawScene(*headless);
  DrawScene(*sdl);
  sdl->Flush();
  Framebuffer shown;
  ASSERT_TRUE(sdl->ReadShown(shown));
  EXPECT_EQ(shown.pixels, headless->Screen().pixels);
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 1280; ++x) {
      Uint32 value = 0;
      std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                  surface->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      ASSERT_EQ(static_cast<Pixel>(r << 16 | g << 8 | b), headless->Screen().At(x / 2, y / 2)) << x << "," << y;
    }
}

// A frame copies only what changed since the last one; the host's pixels add up to the
// framebuffer's, whole or scaled, after small changes here and there and a scroll.
TEST(SdlFrames, FramesOfWhatChangedAddUpToTheScreen) {
  gdi::RegisterDrawnCursors();
  auto change = [](Display& d, int frame) {
    gdi::DeviceContext dc(d, {0, 0}, {{0, 0, 640, 480}});
    if (frame == 0) dc.FillRect({600, 440, 610, 470}, gdi::brushes::kBlack);
    if (frame == 0) dc.TextOut(5, 5, "F0002.TXT");
    if (frame == 1) dc.ScrollArea({21, 56, 299, 343}, 0, 15, {21, 41, 299, 343});
  };
  for (int scale : {1, 2}) {
    auto sdl = MakeSdl(640, 480, scale);
    ASSERT_NE(sdl, nullptr) << "no X display: run through tests/display/with_x";
    auto headless = MakeHeadless(640, 480);
    for (Display* d : {headless.get(), sdl.get()}) DrawScene(*d);
    sdl->Flush();
    for (int frame : {0, 1}) {
      for (Display* d : {headless.get(), sdl.get()}) change(*d, frame);
      sdl->Flush();
    }
    Framebuffer shown;
    ASSERT_TRUE(sdl->ReadShown(shown));
    EXPECT_EQ(shown.pixels, headless->Screen().pixels) << "scale " << scale;
  }
}

// Frames go through the window's surface: no 3D library is loaded for them.
TEST_F(Sdl, NoGraphicsLibraryIsLoaded) {
  DrawScene(*sdl);
  sdl->Flush();
  sdl->ShowCursor({1, 1, 0, 0, {0xFF000000}});
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char* library : {"libGL", "libEGL", "libGLX", "libvulkan", "dri.so", "libgallium"})
      EXPECT_EQ(line.find(library), std::string::npos) << line;
}

// A cursor shown again is the host cursor made the first time; after a flush the host
// shows the last one asked for, however quickly they changed.
TEST_F(Sdl, EachCursorIsMadeOnceAndTheLastOneIsShown) {
  CursorPicture dot{1, 1, 0, 0, {0xFF000000}};
  CursorPicture cross{3, 3, 1, 1, {0, 0xFF000000, 0, 0xFF000000, 0xFF000000, 0xFF000000, 0, 0xFF000000, 0}};
  sdl->ShowCursor(dot);
  sdl->Flush();
  SDL_Cursor* madeForDot = SDL_GetCursor();
  sdl->ShowCursor(cross);
  sdl->Flush();
  SDL_Cursor* madeForCross = SDL_GetCursor();
  EXPECT_NE(madeForDot, madeForCross);
  for (int i = 0; i < 100; ++i) {
    sdl->ShowCursor(dot);
    sdl->ShowCursor(cross);
  }
  sdl->ShowCursor(dot);
  sdl->Flush();
  EXPECT_EQ(SDL_GetCursor(), madeForDot);
  sdl->ShowCursor(cross);
  sdl->Flush();
  EXPECT_EQ(SDL_GetCursor(), madeForCross);
}

// A picture under a key is known again by it; the same pixels under another key, or under
// none, are still the one host cursor.
TEST_F(Sdl, ACursorsKeyFindsItsHostCursor) {
  CursorPicture dot{1, 1, 0, 0, {0xFF000000}, 7};
  CursorPicture cross{3, 3, 1, 1, {0, 0xFF000000, 0, 0xFF000000, 0xFF000000, 0xFF000000, 0, 0xFF000000, 0}, 8};
  sdl->ShowCursor(dot);
  sdl->Flush();
  SDL_Cursor* madeForDot = SDL_GetCursor();
  sdl->ShowCursor(cross);
  sdl->Flush();
  EXPECT_NE(SDL_GetCursor(), madeForDot);
  sdl->ShowCursor(dot);
  sdl->Flush();
  EXPECT_EQ(SDL_GetCursor(), madeForDot);
  for (std::uint64_t key : {9, 0}) {
    sdl->ShowCursor(cross);
    sdl->Flush();
    CursorPicture again = dot;
    again.key = key;
    sdl->ShowCursor(again);
    sdl->Flush();
    EXPECT_EQ(SDL_GetCursor(), madeForDot) << "key " << key;
  }
}

TEST_F(Sdl, HostInputBecomesTheMachinesKeysAndMouse) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_KP_PLUS;
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ä");
  SDL_PushEvent(&text);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.x = 100;
  press.button.y = 60;
  SDL_PushEvent(&press);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  std::vector<HostInput> got;
  HostInput input;
  for (int tries = 0; tries < 50 && got.size() < 4; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    while (sdl->Poll(input))
      if (input.kind != InputKind::Motion) got.push_back(input);  // the window's own arrival
  }
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].kind, InputKind::KeyDown);
  EXPECT_EQ(got[0].key, user::key::kAdd);
  EXPECT_TRUE(got[0].printable);
  EXPECT_EQ(got[1].kind, InputKind::Text);
  EXPECT_EQ(got[1].text, "ä");
  EXPECT_EQ(got[2].kind, InputKind::ButtonDown);
  EXPECT_EQ(got[2].button, 1);
  EXPECT_EQ(got[2].x, 100);
  EXPECT_EQ(got[2].y, 60);
  EXPECT_EQ(got[3].kind, InputKind::Close);
}

void PushKeyWithText(SDL_Keycode sym, Uint16 mod, const char* text, bool repeat = false) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = sym;
  key.key.keysym.mod = mod;
  key.key.repeat = repeat;
  SDL_PushEvent(&key);
  if (!text) return;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text);
  SDL_PushEvent(&typed);
}

// A key with Ctrl or Alt is a command key whose character the window system makes: the
// host's text of it goes. AltGr (right Alt typing what the key alone does not) types.
TEST_F(Sdl, TheTextOfACommandKeyIsDropped) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;
    bool alt, printable, repeat;
    const char* arrives;  // the text input that follows, or nullptr
  } cases[] = {
      {SDLK_v, KMOD_LALT, "v", true, false, false, nullptr},
      {SDLK_v, KMOD_RALT, "v", true, false, false, nullptr},  // right Alt as Alt
      {SDLK_v, KMOD_LALT | KMOD_LSHIFT, "V", true, false, false, nullptr},
      {SDLK_q, KMOD_RALT, "@", false, true, false, "@"},      // AltGr+Q
      {SDLK_v, KMOD_NONE, "v", false, true, false, "v"},
      {SDLK_DOWN, KMOD_NONE, nullptr, false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    PushKeyWithText(c.sym, c.mod, c.text, c.repeat);
    PushKeyWithText(SDLK_F5, KMOD_NONE, nullptr);  // marks the end of the case
    std::vector<HostInput> got;
    HostInput input;
    for (int tries = 0; tries < 50 && (got.empty() || got.back().key != user::key::Function(5)); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      while (sdl->Poll(input))
        if (input.kind != InputKind::Motion) got.push_back(input);
    }
    ASSERT_EQ(got.size(), c.arrives ? 3u : 2u) << c.text;
    EXPECT_EQ(got[0].kind, InputKind::KeyDown);
    EXPECT_EQ(got[0].alt, c.alt) << c.text;
    EXPECT_EQ(got[0].printable, c.printable) << c.text;
    EXPECT_EQ(got[0].repeat, c.repeat);
    if (c.arrives) {
      EXPECT_EQ(got[1].text, c.arrives);
    }
  }
}

TEST_F(Sdl, FramesAreLimitedToTheDisplayRate) {
  // Thousands of changes a second cost no frames beyond the rate: MaybePresent leaves the
  // screen dirty until the frame interval has passed, Flush presents at once.
  auto start = std::chrono::steady_clock::now();
  sdl->Flush();
  sdl->Touch();
  sdl->MaybePresent();
  // Only when no frame interval passed meanwhile (a loaded machine may stop the test).
  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(16)) {
    EXPECT_TRUE(sdl->Dirty());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  sdl->MaybePresent();
  EXPECT_FALSE(sdl->Dirty());
  sdl->Touch();
  sdl->Flush();
  EXPECT_FALSE(sdl->Dirty());
}

}  // namespace
}  // namespace tandor::display
