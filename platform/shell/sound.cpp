#include "platform/shell/sound.h"

#include <SDL.h>

#include <string>

#include "platform/display/display.h"
#include "platform/display/host_library_allocations.h"
#include "platform/dos/dos.h"
#include "platform/shell/observer.h"

namespace tandor::shell {

namespace {

// One sound at a time: a new one ends the one before.
class Player {
 public:
  ~Player() { Stop(); }

  void Stop() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  bool Play(const std::string& hostPath, bool async) {
    Stop();
    display::HostLibraryAllocations setUp;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(hostPath.c_str(), &spec, &samples, &length)) return false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    bool queued = device_ && SDL_QueueAudio(device_, samples, length) == 0;
    SDL_FreeWAV(samples);
    if (!queued) {
      Stop();
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    while (!async && SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(10);
    return true;
  }

 private:
  SDL_AudioDeviceID device_ = 0;
};

Player& ThePlayer() {
  static Player player;
  return player;
}

bool Audible() { return display::ChosenName() == "sdl"; }

}  // namespace

bool PlaySound(std::string_view ansiPath, unsigned flags) {
  TheObserver().SoundPlayed(ansiPath, flags);
  if (!Audible()) return true;
  if (ansiPath.empty()) {
    ThePlayer().Stop();
    return true;
  }
  auto host = dos::HostPath(ansiPath);
  return host && ThePlayer().Play(host->string(), flags & kSoundAsync);
}

}  // namespace tandor::shell
