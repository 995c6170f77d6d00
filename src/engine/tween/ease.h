#pragma once

#include <optional>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// How progress follows time. After Linear, each curve comes as In, Out and InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The progress at time `t` in [0, 1]: exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

/// The ease of an enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vorqa::engine
