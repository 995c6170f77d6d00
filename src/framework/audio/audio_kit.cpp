/*
 * Puts the sound settings and a few playback calls in front of AudioManager, which does the
 * playing.
 */
#include "framework/audio/audio_kit.h"

#include "framework/audio/audio_manager.h"

namespace vorqa::framework {

bool AudioKitSettings::IsOn() const {
  return IsSoundOn.Value() && IsMusicOn.Value() && IsVoiceOn.Value();
}

void AudioKitSettings::SetIsOn(bool on) {
  IsSoundOn.SetValue(on);
  IsMusicOn.SetValue(on);
  IsVoiceOn.SetValue(on);
}

AudioKitSettings& AudioKit::Settings() { return Service<AudioKitSettings>(); }

std::shared_ptr<AudioPlayer> AudioKit::PlaySound(std::string_view soundName, bool loop,
                                                 OnFinished callBack) {
  // The ending check comes first, so neither the settings nor the manager is asked for during
  // shutdown.
  if (Runtime::Current().IsEnding() || !Settings().IsSoundOn.Value()) return nullptr;
  return AudioManager::Instance().PlaySound(soundName, loop, std::move(callBack));
}

void AudioKit::StopMusic() {
  // Does nothing when there is no manager to hold any music.
  if (AudioManager* manager = AudioManager::Existing()) manager->MusicPlayer.Release();
}

}  // namespace vorqa::framework
