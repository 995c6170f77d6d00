#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "framework/audio/audio_kit.h"
#include "framework/core/singleton.h"

namespace vorqa::framework {

/// One playing of a clip. Once released it is inert, so whoever holds it may keep it.
class AudioPlayer {
 public:
  bool IsPlaying() const { return voice_ != VoiceId::None; }
  void SetVolume(float volume);
  /// Stops it without its callback, and takes it out of the playing table.
  void Release();

 private:
  friend class AudioManager;

  VoiceId voice_ = VoiceId::None;
  RoutineHandle endTimer_;
};

/// Owns the players, and applies the settings to them as those change.
class AudioManager final : public BehaviourSingleton<AudioManager> {
 public:
  std::shared_ptr<AudioPlayer> PlaySound(std::string_view soundName, bool loop,
                                         AudioKit::OnFinished callBack);
  int PlayingCount() const { return static_cast<int>(soundPlayerInPlaying_.size()); }

  AudioPlayer MusicPlayer;

 private:
  friend class AudioPlayer;

  void OnSingletonInit() override;
  void OnSoundSwitched(bool on);
  void OnSoundVolume(float volume);
  Routine FinishAfter(float seconds, std::shared_ptr<AudioPlayer> player,
                      AudioKit::OnFinished callBack);

  std::vector<std::shared_ptr<AudioPlayer>> soundPlayerInPlaying_;
};

}  // namespace vorqa::framework
