#include "platform/shell/sound.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/display/display.h"
#include "platform/display/host_library_allocations.h"
#include "platform/dos/dos.h"
#include "platform/shell/observer.h"

namespace tandor::shell {

namespace {

// One sound at a time: a new one ends the one before. A device left open keeps the host's
// audio thread waking the program, so a sound's device closes once it has played it: a
// sound waited for right away, one played on its own by a closer that looks every
// kCloserLook while it plays.
constexpr auto kCloserLook = std::chrono::milliseconds(50);

class Player {
 public:
  ~Player() { Stop(); }

  void Stop() {
    {
      std::lock_guard<std::mutex> held(lock_);
      ++sound_;
      CloseDevice();
    }
    changed_.notify_all();
    if (closer_.joinable()) closer_.join();
  }

  bool Play(const std::string& hostPath, bool async) {
    Stop();
    std::unique_lock<std::mutex> held(lock_);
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
      CloseDevice();
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    if (async) {
      closer_ = std::thread(&Player::CloseWhenPlayed, this, sound_);
      return true;
    }
    while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(10);
    CloseDevice();  // waits for what the device still holds
    return true;
  }

 private:
  // Called with lock_ held.
  void CloseDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  void CloseWhenPlayed(std::uint64_t sound) {
    std::unique_lock<std::mutex> held(lock_);
    while (sound_ == sound && device_ && SDL_GetQueuedAudioSize(device_) > 0) changed_.wait_for(held, kCloserLook);
    if (sound_ == sound) CloseDevice();
  }

  std::mutex lock_;
  std::condition_variable changed_;
  SDL_AudioDeviceID device_ = 0;
  std::uint64_t sound_ = 0;  // which sound is the one playing; a new one or a stop counts on
  std::thread closer_;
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
