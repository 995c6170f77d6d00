#pragma once

#include "engine/core/math.h"

namespace vorqa::engine {

class FieldValue;

/// Where content lies in a larger space, as fractions from its bottom left. Templates write it like
/// an anchor: "center", "left", "top-right" and so on.
struct Alignment {
  float x = 0.5f, y = 0.5f;

  /// The rectangle of that size at this place in `space`.
  Rect Place(Vec2 size, Rect space) const {
    const Vec2 min = space.min + (space.Size() - size) * Vec2(x, y);
    return {min, min + size};
  }
  bool operator==(const Alignment&) const = default;
};

void ReadField(const FieldValue& value, Alignment& alignment);

}  // namespace vorqa::engine
