#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "play/play_test.h"

namespace vorqa::test {

/// Keeps the paths of the sounds that are played while it lives.
class SoundRecorder : public std::vector<std::string>, private Object {
 public:
  SoundRecorder() {
    GetAudio().onPlay.Add(this, [this](const AudioClip& clip) { push_back(clip.path()); });
  }
};

}  // namespace vorqa::test
