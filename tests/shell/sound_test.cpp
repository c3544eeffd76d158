/*
 * Checks that PlaySound writes each call to the transcript, under the headless and the SDL display
 * alike, and that its result tells whether the file could be played. The fixture puts one valid
 * and one broken wave file on drive C, while FEHLT.WAV is never written.
 */
#include "platform/shell/sound.h"

#include <cstdint>
#include <cstdlib>

#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

// A short silent mono 8-bit wave file.
std::string Wave(std::uint32_t samples) {
  // Wave files store numbers with the low byte first. For 400 samples the RIFF size is 436
  // (0x1B4), stored as B4 01 00 00; it leaves out the first 8 of the 44 header bytes, hence 36 +
  // samples.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
         u32(8000) + u16(1) + u16(8) + "data" + u32(samples) + std::string(samples, '\x80');
}

class SoundTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    WriteFile(folder / "drives" / "C" / "KLANG.WAV", Wave(400));
    WriteFile(folder / "drives" / "C" / "KAPUTT.WAV", "RIFF nonsense");
    dos::Reset();
  }
  void TearDown() override {
    ::unsetenv("TANDOR_DISPLAY");
    MachineTest::TearDown();
  }
};

TEST_F(SoundTest, RecordedInBothDisplaysPlayedInSdlFailuresSilent) {
  auto transcript = folder / "transcript";
  automation::SetTranscriptPath(transcript.string());
  ::setenv("TANDOR_DISPLAY", "headless", 1);
  EXPECT_TRUE(PlaySound("C:\\KLANG.WAV", kSoundAsync));

  ::setenv("TANDOR_DISPLAY", "sdl", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);   // the host's audio is not needed to play
  EXPECT_TRUE(PlaySound("C:\\KLANG.WAV", 0));
  EXPECT_TRUE(PlaySound("c:\\klang.wav", kSoundAsync));
  EXPECT_FALSE(PlaySound("C:\\KAPUTT.WAV", kSoundAsync));
  EXPECT_FALSE(PlaySound("C:\\FEHLT.WAV", kSoundAsync));
  automation::SetTranscriptPath("");
  // Failed sounds are recorded too. The path stands as it was passed, in its own case and with
  // backslashes doubled, followed by the flags as a number.
  EXPECT_EQ(ReadFile(transcript),
            "sound \"C:\\\\KLANG.WAV\" 1\n"
            "sound \"C:\\\\KLANG.WAV\" 0\n"
            "sound \"c:\\\\klang.wav\" 1\n"
            "sound \"C:\\\\KAPUTT.WAV\" 1\n"
            "sound \"C:\\\\FEHLT.WAV\" 1\n");
}

}  // namespace
}  // namespace tandor::shell::testing
