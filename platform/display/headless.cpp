// The display of scripts and tests: the framebuffer in memory and no input of its own.
#include "platform/display/display.h"

namespace tandor::display {
namespace {

class Headless final : public Display {
 public:
  Headless(int width, int height) { screen_.Resize(width, height, 0); }
  std::string_view Name() const override { return "headless"; }
  // Nobody sees these frames: paints put off wait for a reading of the screen.
  void MaybePresent() override { Present(); }
  void Flush() override { Present(); }
  bool Poll(HostInput&) override { return false; }
  bool Wait(HostInput&, std::span<const int>) override { return false; }
  void ShowCursor(const CursorPicture&) override {}
  bool HasInput() const override { return false; }
  bool ReadShown(Framebuffer& out) override {
    out = Screen();
    return true;
  }

 private:
  void Present() {
    if (dirty_) NoteFramePresented();
    dirty_ = false;
    TakeTouched();
  }
};

}  // namespace

std::unique_ptr<Display> MakeHeadless(int width, int height) {
  return std::make_unique<Headless>(width, height);
}

}  // namespace tandor::display
