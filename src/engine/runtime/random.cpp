/*
 * Draws numbers from one 64-bit state that each draw advances, so the order of calls decides what
 * each caller gets.
 */
#include "engine/runtime/random.h"

#include <fmt/format.h>

namespace vorqa::engine {

// SplitMix64. The standard distributions differ between libraries, so they are not used.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int end) {
  if (end <= min) return min;
  // Widened first, since the difference can exceed an int: from INT_MIN to INT_MAX it is
  // 4294967295.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
  const double unit = static_cast<double>(Next() >> 32) / UINT32_MAX;
  return static_cast<float>(min + (double{max} - min) * unit);
}

std::string Random::Guid() {
  // Separate statements fix the order of the two draws, which function arguments would leave open.
  const std::uint64_t high = Next();
  const std::uint64_t low = Next();
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff,
                     high & 0xffff, low >> 48, low & 0xffffffffffff);
}

}  // namespace vorqa::engine
