#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vorqa::engine {

/// Lines between world points that the main camera shows for one frame, over its sprites.
class DebugLines {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
  };

  void Add(const Line& line);
  std::span<const Line> OfThisFrame() const;

 private:
  std::vector<Line> lines_;
  std::int64_t frame_ = 0;
};

void DrawDebugLine(Vec3 from, Vec3 to, Color color);

}  // namespace vorqa::engine
