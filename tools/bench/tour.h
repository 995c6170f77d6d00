#pragma once

#include <filesystem>
#include <vector>

#include "bench/frame_meter.h"

namespace vorqa::bench {

/// The stretches that have a target of their own.
inline constexpr char kDeal[] = "deal", kDrag[] = "drag of 12 cards", kCollects[] = "collects",
                      kCelebrations[] = "celebrations", kMapScroll[] = "map scroll";

/// What a tour of the game found.
struct TourFigures {
  std::vector<Stretch> stretches;
  /// The most for a table of 104 cards, before the tour or after any part of it.
  int drawCalls = 0;
};

/// Plays a new game through its animations, panels and themes, timing every frame after start-up. A
/// quick tour does each kind of thing once.
TourFigures TakeTour(const std::filesystem::path& dataDir, bool quick);

}  // namespace vorqa::bench
