#pragma once

#include <memory>
#include <optional>

#include "engine/draw/graphic.h"
#include "engine/draw/texture.h"

namespace vorqa::engine {

/// Throws copies of a sprite, in one burst or a steady stream, in the world or under a canvas.
/// Lengths are in its node's units; a pair is the range that each particle picks from.
class ParticleSystem final : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  int count = 12;
  /// A stream that always has `count` particles, instead of a burst.
  bool loop = false;
  bool playOnEnable = true;
  float lifetime = 1;
  /// The size of the box that they start in.
  Vec2 area{};
  /// Degrees anticlockwise from the right.
  Vec2 direction{0, 360};
  Vec2 speed{1, 2};
  /// Downward acceleration.
  float gravity = 0;
  Vec2 width{0.2f, 0.3f};
  /// The share of its size that a particle has at the end.
  float endScale = 1;
  /// Degrees a second.
  Vec2 spin{};

  void Play();
  void Stop() { startTime_.reset(); }
  bool IsPlaying() const;

  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void PaintParticle(Painter& painter, std::uint64_t seed, float age) const;

  std::optional<double> startTime_;
  std::uint64_t seed_ = 0;
};

}  // namespace vorqa::engine
