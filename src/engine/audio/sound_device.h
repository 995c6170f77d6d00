#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace vorqa::engine {

/// The system's sound output. A clip is decoded when it is first played, and kept.
class SoundDevice {
 public:
  /// Null when the machine has none.
  static std::unique_ptr<SoundDevice> Open();

  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  /// A voice for which no channel is free stays silent.
  void Play(const Voice& voice);
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetPaused(bool paused);

 private:
  Mix_Chunk* Decoded(const std::shared_ptr<const AudioClip>& clip);
  std::optional<int> ChannelOf(VoiceId id) const;

  std::map<std::shared_ptr<const AudioClip>, Mix_Chunk*> decoded_;
  std::vector<VoiceId> channels_;  // the voice that each played last
};

}  // namespace vorqa::engine
