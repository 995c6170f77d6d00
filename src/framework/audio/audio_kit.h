#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/property.h"

namespace vorqa::framework {

class AudioPlayer;

/// The player's sound switches and volumes, kept in the preferences.
struct AudioKitSettings {
  /// The game's one switch, which stands for all three.
  bool IsOn() const;
  void SetIsOn(bool on);

  PlayerPrefsBooleanProperty IsSoundOn{"KEY_AUDIO_MANAGER_SOUND_ON", true};
  PlayerPrefsBooleanProperty IsMusicOn{"KEY_AUDIO_MANAGER_MUSIC_ON", true};
  PlayerPrefsBooleanProperty IsVoiceOn{"KEY_AUDIO_MANAGER_VOICE_ON", true};
  PlayerPrefsFloatProperty SoundVolume{"KEY_AUDIO_MANAGER_SOUND_VOLUME", 1};
  PlayerPrefsFloatProperty MusicVolume{"KEY_AUDIO_MANAGER_MUSIC_VOLUME", 1};
};

/// Sound effects by package path.
namespace AudioKit {

using OnFinished = std::function<void(AudioPlayer&)>;

AudioKitSettings& Settings();

/// Null while sound is switched off. `callBack` runs only when the clip has played to its end.
std::shared_ptr<AudioPlayer> PlaySound(std::string_view soundName, bool loop = false,
                                       OnFinished callBack = nullptr);
void StopMusic();

}  // namespace AudioKit

}  // namespace vorqa::framework
