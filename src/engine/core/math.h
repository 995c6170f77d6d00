#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

#include "engine/core/fwd.h"

// x points right, y up and z away from the viewer. Angles are degrees; a positive turn about z is
// anticlockwise on screen. GLM's types start uninitialised unless written with braces.
namespace vorqa::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The shortest turn from one angle to another, in [-180, 180]; a half turn goes the way of
/// `to - from`.
float DeltaAngle(float from, float to);

/// A colour with straight (not premultiplied) alpha; white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A half line; the direction has length 1.
struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};
};

}  // namespace vorqa::engine
