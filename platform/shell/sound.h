// Sound: a .WAV file played through the host's audio in the sdl display. In the headless
// display it is only recorded; failures are silent, as on Windows.
#pragma once

#include <string_view>

namespace tandor::shell {

enum SoundFlag : unsigned { kSoundAsync = 0x0001 };

// Records "sound "PATH" N". An empty path stops what plays. With kSoundAsync it returns at
// once; otherwise when the sound has ended. False when the sdl display could not play it.
bool PlaySound(std::string_view ansiPath, unsigned flags);

}  // namespace tandor::shell
