/*
 * Follows sounds from AudioKit through to the engine's voices by letting time pass over a
 * half-second tone. The fixture puts the tone and an asset that is no audio into the bundle cache,
 * where Play finds them by path. The finished counter rises when a sound runs out by itself, but
 * not when it is stopped, released or has no clip.
 */
#include "framework/audio/audio_kit.h"

#include "engine/storage/preferences.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/asset_bundle_manager.h"
#include "support/test_sound.h"

namespace vorqa::test {
namespace {

class AudioKitTest : public EngineTest {
 protected:
  AudioKitTest() {
    AssetBundleManager& assets = AssetBundleManager::Instance();
    assets.AddAssetCache("tone.mp3", std::make_shared<AudioClip>("tone.mp3", ToneMp3(0.5)));
    assets.AddAssetCache("text.json", std::make_shared<TextAsset>("text.json", "{}"));
  }

  std::shared_ptr<AudioPlayer> Play(const char* path = "tone.mp3", bool loop = false) {
    return AudioKit::PlaySound(path, loop, [this](AudioPlayer&) { ++finished; });
  }
  // The manager's table and the engine's voices are checked together, so a player left behind in
  // either one fails the test.
  void ExpectPlaying(int count) {
    EXPECT_EQ(AudioManager::Instance().PlayingCount(), count);
    EXPECT_EQ(std::ssize(GetAudio().voices()), count);
  }

  int finished = 0;
};

TEST_F(AudioKitTest, OneEffectPlaysTwiceAtOnceAndEachEndsInItsOwnTime) {
  Play();
  RunSeconds(0.3);
  Play();
  ExpectPlaying(2);
  // At 0.65 seconds the first sound, which ends at 0.5, is over, while the second runs from 0.3 to
  // 0.8.
  RunSeconds(0.35);
  ExpectPlaying(1);
  EXPECT_EQ(finished, 1);
  RunSeconds(0.3);
  ExpectPlaying(0);
  EXPECT_EQ(finished, 2);
}

TEST_F(AudioKitTest, SwitchingOffStopsEverythingForGoodAndIsRemembered) {
  EXPECT_TRUE(AudioKit::Settings().IsOn());
  Play();
  Play("tone.mp3", true);
  AudioKit::Settings().SetIsOn(false);
  ExpectPlaying(0);
  EXPECT_EQ(Play(), nullptr);
  RunSeconds(1);
  EXPECT_EQ(finished, 0);

  Restart();
  EXPECT_FALSE(AudioKit::Settings().IsOn());
  for (const char* key :
       {"KEY_AUDIO_MANAGER_SOUND_ON", "KEY_AUDIO_MANAGER_MUSIC_ON", "KEY_AUDIO_MANAGER_VOICE_ON"}) {
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(GetPreferences().GetInt(key, -1), 0) << key;
  }
}

TEST_F(AudioKitTest, AReleasedOrCliplessPlayerIsOutOfTheTableAndCannotStopAnother) {
  const auto released = Play();
  released->Release();
  const auto missing = Play("missing.mp3");
  const auto wrong = Play("text.json");
  ExpectPlaying(0);
  EXPECT_TRUE(log.Contains("Asset Is Invalid AudioClip:missing.mp3"));
  EXPECT_TRUE(log.Contains("Asset Is Invalid AudioClip:text.json"));

  Play();
  // These players are already out of the table, so releasing them must leave the new sound alone,
  // and so must stopping the music.
  for (const auto& player : {released, missing, wrong}) player->Release();
  AudioKit::StopMusic();
  ExpectPlaying(1);
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(AudioKitTest, TheVolumeReachesPlayingAndLaterSounds) {
  Play("tone.mp3", true);
  // This takes the looping tone well past its own length, so it is still there when the volume
  // changes.
  RunSeconds(2);
  AudioKit::Settings().SoundVolume.SetValue(0.25f);
  Play();
  ExpectPlaying(2);
  for (const Voice& voice : GetAudio().voices()) EXPECT_EQ(voice.volume, 0.25f);
}

}  // namespace
}  // namespace vorqa::test
