/*
 * Paints particles whose whole state is worked out from the clock. Play sets a start time and a
 * base seed, Paint derives each particle's own seed and age from them, and PaintParticle turns
 * these into a quad. Stop clears the start time, so nothing is painted from then on.
 */
#include "engine/draw/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/clock.h"
#include "engine/runtime/random.h"
#include "engine/template/fields.h"

namespace vorqa::engine {
namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.4f;

constexpr int kSeedCount = 1 << 30;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
  startTime_ = GetClock().Time();
  // Bases lie 2^30 apart, which leaves room for the particle numbers that Paint adds; the product
  // is at most 2^60 and fits.
  seed_ = static_cast<std::uint64_t>(GetRandom().Int(0, kSeedCount)) * kSeedCount;
}

bool ParticleSystem::IsPlaying() const {
  // The test of lifetime also keeps Paint from dividing by zero.
  return startTime_ && lifetime > 0 && (loop || GetClock().Time() - *startTime_ < lifetime);
}

// A particle is a function of its seed and its age, so nothing is stored or stepped.
void ParticleSystem::Paint(Painter& painter) {
  if (!IsPlaying()) return;
  const double lives = (GetClock().Time() - *startTime_) / lifetime;
  for (int i = 0; i < count; ++i) {
    // Staggers a stream evenly: with count 4 and lives 1.5, particle 0 is at 1.5, halfway through
    // its second life, and particle 3 at 0.75, still in its first. A negative value is a particle
    // not yet born.
    const double own = loop ? lives - static_cast<double>(i) / count : lives;
    if (own < 0) continue;
    const auto generation = static_cast<std::uint64_t>(own);
    PaintParticle(painter, seed_ + generation * count + i, (own - generation) * lifetime);
  }
}

void ParticleSystem::PaintParticle(Painter& painter, std::uint64_t seed, float age) const {
  Random random(seed);
  const auto pick = [&](Vec2 range) { return glm::mix(range.x, range.y, random.Float(0, 1)); };
  const auto heading = [](float degrees) {
    return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  };
  // Picks must run in the same order every frame, since each takes the next number of the seed;
  // the braces fix the order within this line.
  const Vec2 start = area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
  const Vec2 course = heading(pick(direction));
  const Vec2 center = start + course * pick(speed) * age - Vec2(0, gravity * age * age / 2);

  const float life = age / lifetime;
  const float halfWidth = pick(width) / 2 * glm::mix(1.f, endScale, life);
  const Vec2 right = heading(pick(spin) * age) * halfWidth;
  const Vec2 up = Vec2(-right.y, right.x) * (sprite ? sprite->Size().y / sprite->Size().x : 1);
  // At life 0.04 the share is 0.04 / 0.08 = 0.5, and at 0.8 it is 0.2 / 0.4 = 0.5; between the
  // fades the 1 wins.
  const Color faded =
      color.WithAlpha(color.a * std::min({life / kFadeIn, (1 - life) / kFadeOut, 1.f}));
  const Vertex corners[] = {{{center - right - up, 0}, {0, 0}, faded},
                            {{center + right - up, 0}, {1, 0}, faded},
                            {{center + right + up, 0}, {1, 1}, faded},
                            {{center - right + up, 0}, {0, 1}, faded}};
  painter.Quads(sprite.get(), corners);
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("count", count);
  fields("loop", loop);
  fields("playOnEnable", playOnEnable);
  fields("lifetime", lifetime);
  fields("area", area);
  fields("direction", direction);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("width", width);
  fields("endScale", endScale);
  fields("spin", spin);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace vorqa::engine
