/*
 * Keeps the list of playing voices by the game clock and passes each change on to a sound device
 * when there is one. That list alone decides what is playing, so voices last equally long in
 * silence.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/runtime/runtime.h"

namespace vorqa::engine {
namespace {

float Audible(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

Audio::Audio() : device_(Runtime::Current().options().offScreen ? nullptr : SoundDevice::Open()) {}

Audio::~Audio() = default;

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  const VoiceId id{++voicesStarted_};
  voices_.push_back({id, clip, Audible(volume), loop, GetClock().Time() + clip->Length()});
  if (device_) device_->Play(voices_.back());
  // Comes last because a listener may call Play or Stop, which can move or shorten voices_.
  onPlay(*clip);
  return id;
}

void Audio::Stop(VoiceId id) {
  const bool wasPlaying = std::erase_if(voices_, [id](auto& voice) { return voice.id == id; });
  if (wasPlaying && device_) device_->Stop(id);
}

void Audio::SetVolume(VoiceId id, float volume) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  if (voice == voices_.end()) return;
  voice->volume = Audible(volume);
  if (device_) device_->SetVolume(id, voice->volume);
}

void Audio::Update() {
  const double now = GetClock().Time();
  // A 2 s clip started at time 10 goes at the first update from 12 on; a looping one stays until
  // Stop.
  std::erase_if(voices_, [now](const Voice& voice) { return !voice.loop && voice.endTime <= now; });
}

void Audio::SetPaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

}  // namespace vorqa::engine
