/*
 * Plays voices on the mixer's channels. Open starts SDL audio and the mixer before it constructs
 * the device, and the destructor shuts both down. Play notes in channels_ which voice a channel
 * got, and Stop and SetVolume look it up there, so they do nothing for a voice that got no
 * channel.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace vorqa::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kChannels = 32;

// Half volume becomes 64 of the mixer's 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                                     /*allowed_changes=*/0) == 0) {
    return std::make_unique<SoundDevice>();
  }
  LogInfo("Playing without sound: {}", SDL_GetError());
  // Undone only if it succeeded, and after the log has read the error text.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

// Has one entry for each channel that the mixer reports, so channel numbers index it directly.
SoundDevice::SoundDevice() : channels_(Mix_AllocateChannels(kChannels), VoiceId::None) {}

SoundDevice::~SoundDevice() {
  // Chunks must be freed while the mixer is still open.
  for (const auto& [clip, chunk] : decoded_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(const Voice& voice) {
  Mix_Chunk* chunk = Decoded(voice.clip);
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  // Overwrites the voice that used this channel before, whose id then finds nothing.
  channels_[channel] = voice.id;
  // A channel keeps its last volume, so it is set before the sound starts.
  Mix_Volume(channel, MixerVolume(voice.volume));
  Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
}

void SoundDevice::Stop(VoiceId id) {
  if (const auto channel = ChannelOf(id)) Mix_HaltChannel(*channel);
}

void SoundDevice::SetVolume(VoiceId id, float volume) {
  if (const auto channel = ChannelOf(id)) Mix_Volume(*channel, MixerVolume(volume));
}

void SoundDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

Mix_Chunk* SoundDevice::Decoded(const std::shared_ptr<const AudioClip>& clip) {
  // The key shares ownership, so the clip's bytes stay alive with the chunk. A failed decode stays
  // as null, and is neither retried nor logged again.
  const auto [entry, isNew] = decoded_.try_emplace(clip, nullptr);
  if (isNew) {
    const std::string& bytes = clip->bytes();
    // Closed here, since the mixer leaks the source of an MP3 that it is asked to close.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_RWclose);
    entry->second = Mix_LoadWAV_RW(source.get(), SDL_FALSE);
    if (!entry->second) LogError("Cannot decode {}: {}", clip->path(), Mix_GetError());
  }
  return entry->second;
}

std::optional<int> SoundDevice::ChannelOf(VoiceId id) const {
  const auto found = std::ranges::find(channels_, id);
  if (found == channels_.end()) return std::nullopt;
  return found - channels_.begin();
}

}  // namespace vorqa::engine
