/*
 * Plays clips through voices and tracks each sound's player until it is released. A sound that
 * does not loop also gets a routine that waits out the clip, calls back and releases the player;
 * changes to the settings reach the tracked players through registered listeners.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "framework/resources/res_load.h"

namespace vorqa::framework {

void AudioPlayer::SetVolume(float volume) { GetAudio().SetVolume(voice_, volume); }

void AudioPlayer::Release() {
  // The voice is cleared here, so the sweep below sees this player as no longer playing and drops
  // it.
  GetAudio().Stop(std::exchange(voice_, VoiceId::None));
  std::exchange(endTimer_, {}).Stop();
  if (AudioManager* manager = AudioManager::Existing()) {
    std::erase_if(manager->soundPlayerInPlaying_,
                  [](auto& player) { return !player->IsPlaying(); });
  }
}

void AudioManager::OnSingletonInit() {
  AudioKitSettings& settings = AudioKit::Settings();
  settings.IsSoundOn.Register<&AudioManager::OnSoundSwitched>(this);
  settings.SoundVolume.Register<&AudioManager::OnSoundVolume>(this);
  settings.MusicVolume.Register(this, [this](float volume) { MusicPlayer.SetVolume(volume); });
}

std::shared_ptr<AudioPlayer> AudioManager::PlaySound(std::string_view soundName, bool loop,
                                                     AudioKit::OnFinished callBack) {
  const auto player = std::make_shared<AudioPlayer>();
  const auto clip = ResLoad::Instance().GetAssetCache<AudioClip>(soundName);
  if (!clip) {
    LogError("Asset Is Invalid AudioClip:{}", soundName);
    // The caller gets an inert player rather than null, and the callback does not run.
    return player;
  }
  player->voice_ = GetAudio().Play(clip, AudioKit::Settings().SoundVolume.Value(), loop);
  soundPlayerInPlaying_.push_back(player);
  if (!loop) {
    player->endTimer_ = StartRoutine(FinishAfter(clip->Length(), player, std::move(callBack)));
  }
  return player;
}

Routine AudioManager::FinishAfter(float seconds, std::shared_ptr<AudioPlayer> player,
                                  AudioKit::OnFinished callBack) {
  co_await Seconds(seconds);
  // Runs before the release, so the callback still sees the player as playing.
  if (callBack) Guard("a sound's callback", [&] { callBack(*player); });
  player->Release();
}

void AudioManager::OnSoundSwitched(bool on) {
  if (on) return;
  // The table is emptied first because Release erases from it, which would invalidate a loop over
  // the member itself.
  for (const auto& player : std::exchange(soundPlayerInPlaying_, {})) player->Release();
}

void AudioManager::OnSoundVolume(float volume) {
  for (const auto& player : soundPlayerInPlaying_) player->SetVolume(volume);
}

}  // namespace vorqa::framework
