/*
 * Checks how long clips and voices last and how loud they come out, with SDL's driver variable
 * choosing between no device and one that writes to a file. StartWithDriver sets that variable
 * before it restarts the engine, so a test calls it before it plays anything. The fixture's
 * half-second tone is the clip that the voices share.
 */
#include "engine/audio/audio.h"

#include <cstring>

#include "support/test_sound.h"

namespace vorqa::test {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The variable belongs to the process, so it would otherwise carry over into later tests.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  void StartWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    options.offScreen = false;
    Restart();
  }

  const std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("tone", ToneMp3(0.5));
};

TEST(AudioClip, KnowsItsLengthFromItsBytes) {
  // MP3 holds whole frames, so a file runs a little over its sound. At 11025 Hz a frame of 576
  // samples lasts 52 ms, and this allows just under three.
  constexpr float kEncoderPadding = 0.15f;
  for (const char* format : {"-r 44100 -c 2", "-r 48000 -c 1 -C -4.2", "-r 22050 -c 1",
                             "-r 11025 -c 1", "-r 44100 --comment Title=tagged"}) {
    const float length = AudioClip("tone", ToneMp3(2, format)).Length();
    EXPECT_GE(length, 2) << format;
    EXPECT_LE(length, 2 + kEncoderPadding) << format;
  }
  // The third is a frame header with no frame behind it, the last a tag that claims 268435455
  // bytes.
  for (const char* bytes : {"", "not a sound", "\xff\xfb\x90\x64", "ID3aaa\x7f\x7f\x7f\x7f"}) {
    EXPECT_EQ(AudioClip("bad", bytes).Length(), 0);
  }
}

TEST_F(AudioTest, VoicesEndInTimeWithoutASoundDevice) {
  StartWithDriver("none-such");
  const VoiceId once = GetAudio().Play(clip);
  const VoiceId looped = GetAudio().Play(clip, 1, true);
  // Still inside the half second, so both voices remain. The next 0.3 seconds pass its end even
  // with 0.15 of padding.
  RunSeconds(0.4);
  EXPECT_EQ(GetAudio().voices().size(), 2u);
  RunSeconds(0.3);
  GetAudio().Stop(once);
  EXPECT_EQ(GetAudio().voices().size(), 1u);
  GetAudio().Stop(looped);
  EXPECT_TRUE(GetAudio().voices().empty());
  EXPECT_TRUE(log.Problems().empty());
}

TEST_F(AudioTest, AClipReachesTheSoundDeviceAtItsVolume) {
  const std::filesystem::path output = temp.path() / "output.raw";
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  StartWithDriver("disk");
  const auto peak = [&] {
    const std::string bytes = ReadFile(output);
    // The extra sample gives max an element when the file is empty, and room for an odd byte: 5
    // bytes need 3 samples.
    std::vector<std::int16_t> samples(bytes.size() / 2 + 1);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return std::ranges::max(samples) / 32768.0;
  };

  // Played first, so that a clip that fails to decode is seen not to hold up the next one.
  GetAudio().Play(std::make_shared<AudioClip>("noise.mp3", "not a sound"));
  GetAudio().Play(clip, 0.5f);

  ASSERT_TRUE(RunUntil([&] { return peak() > 0.3; }));
  EXPECT_LT(peak(), 0.5);
  EXPECT_TRUE(log.Contains("Cannot decode noise.mp3"));
}

}  // namespace
}  // namespace vorqa::test
