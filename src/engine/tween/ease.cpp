/*
 * Maps linear progress to eased progress and names to eases. One table of In curves serves both
 * directions: its order and that of the forms must match the enumerators, because Evaluate divides
 * an enumerator's number and ParseEase counts up to it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace vorqa::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // swings back by a tenth
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a quarter as high as the one after it.
float Bounce(float t) {
  // Each pair is an arc's middle and top. At t = 0, x is 2.75 and the last arc gives 0; at t = 1,
  // x is 0 and the first gives 1.
  constexpr float kArcs[][2] = {{0, 1}, {1.5f, 0.25f}, {2.25f, 0.0625f}, {2.625f, 0.015625f}};
  const float x = (1 - t) * 2.75f;
  float height = 0;
  for (const auto& [middle, top] : kArcs)
    height = std::max(height, top - (x - middle) * (x - middle));
  return height;
}

/// A curve in its In form; Out and InOut are mirror images of it.
struct Curve {
  std::string_view name;
  float (*in)(float t);
};

constexpr Curve kCurves[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", Back},
    {"Elastic",
     [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); }},
    {"Bounce", Bounce},
};

constexpr std::string_view kForms[] = {"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Some curves miss the ends, as Expo gives 2^-10 at 0, so the ends are answered here.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is 5, so index is 4: row 1 (Quad), form 1 (Out). At t = 0.5 that gives 1 - 0.25 =
  // 0.75.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kCurves[index / 3].in;
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int value = 1;
  for (const Curve& curve : kCurves) {
    for (const std::string_view form : kForms) {
      if (name == std::string(form).append(curve.name)) return static_cast<Ease>(value);
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace vorqa::engine
