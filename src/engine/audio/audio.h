#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

class SoundDevice;

/// Names one playing of a clip. It is inert once that has ended.
enum class VoiceId : std::uint64_t { None };

/// A clip being played.
struct Voice {
  VoiceId id;
  std::shared_ptr<const AudioClip> clip;
  float volume;  ///< From 0 to 1.
  bool loop;
  double endTime;  ///< The game time at which it has been played once.
};

/// Plays clips. Off screen and without a sound device it keeps the same voices, in silence.
class Audio {
 public:
  Audio();
  ~Audio();

  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false);
  void Stop(VoiceId id);
  void SetVolume(VoiceId id, float volume);

  /// What is playing, the oldest first.
  const std::vector<Voice>& voices() const { return voices_; }

  /// Forgets the voices that have ended; the Runtime does so in every frame.
  void Update();
  /// Holds all sound while the game is in the background.
  void SetPaused(bool paused);

  /// Told of every clip as it starts.
  Signal<const AudioClip&> onPlay;

 private:
  std::unique_ptr<SoundDevice> device_;  // null in silence
  std::vector<Voice> voices_;
  std::uint64_t voicesStarted_ = 0;
};

inline Audio& GetAudio() { return Service<Audio>(); }

}  // namespace vorqa::engine
