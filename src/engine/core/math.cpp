/*
 * Converts between Euler angles and quaternions, finds shortest turns and parses colours. ToEuler
 * reads its angles from matrix entries that depend on FromEuler's axis order, so the two must
 * change together.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vorqa::engine {
namespace {

// Rounding must not turn 0 into 359.9999, or decide the direction of a half turn.
constexpr float kAngleTolerance = 0.002f;

float WrappedDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, while -0.001 becomes 0.
  return degrees < -kAngleTolerance ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sineX = glm::clamp(-m[2][1], -1.f, 1.f);
  const bool upright = std::abs(sineX) > 0.99999f;  // y and z then turn about the same axis
  const float y = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  // When upright, y takes the whole shared turn.
  const float z = upright ? 0 : std::atan2(m[0][1], m[1][1]);
  return {WrappedDegrees(std::asin(sineX)), WrappedDegrees(y), WrappedDegrees(z)};
}

float DeltaAngle(float from, float to) {
  const float delta = std::fmod(to - from, 360.f);
  // From 350 to 10 the difference is -340, which becomes 20.
  return std::abs(delta) > 180 + kAngleTolerance ? delta - std::copysign(360.f, delta) : delta;
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // "#f80" becomes "ff8800", and then "ff8800ff" with full alpha.
  if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
  if (digits.size() == 6) digits += "ff";
  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  // Comparing the end rejects text that stops being hexadecimal partway.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  return Rgb(rgba >> 8, (rgba & 255) / 255.f);
}

}  // namespace vorqa::engine
