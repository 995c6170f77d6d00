#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace vorqa::engine {

/// A picture. It is decoded when it is first drawn.
class Texture : public Asset {
 public:
  /// From the bytes of a PNG or JPEG file with `density` of its pixels to a nominal pixel.
  Texture(std::string path, std::string encoded, float density = 1);
  ~Texture() override;

  /// For bytes from outside: decodes them now, and gives null when they are no picture.
  static std::shared_ptr<Texture> Decode(std::string path, std::string encoded);

  /// The nominal size in pixels.
  Vec2 Size() const;
};

/// A sprite is a whole picture with its pivot in the middle, so the two are one type.
using Sprite = Texture;

/// Nominal pixels of a sprite in one world unit.
inline constexpr float kPixelsPerUnit = 100;

}  // namespace vorqa::engine
