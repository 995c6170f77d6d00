#pragma once

#include <optional>

#include "engine/assets/asset.h"

namespace vorqa::engine {

/// A sound, as the bytes of an MP3 file.
class AudioClip final : public Asset {
 public:
  AudioClip(std::string path, std::string bytes)
      : Asset(std::move(path)), bytes_(std::move(bytes)) {}

  /// In seconds, known without a sound device; 0 when the bytes are no MP3.
  float Length() const;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  mutable std::optional<float> length_;
};

}  // namespace vorqa::engine
