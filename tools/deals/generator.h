#pragma once

#include <string_view>
#include <vector>

#include "solver.h"

namespace vorqa::deals {

enum class Kind {
  Shuffled,  ///< Plain shuffles, which may be impossible.
  Winnable,
  Easy,  ///< Winnable, and the easiest of many shuffles, easiest first.
};

/// What one level file holds.
struct Recipe {
  std::string_view name;
  int suits;
  int count;
  Kind kind;
};

/// A deal and, unless it is a plain shuffle, the line that wins it.
struct Level {
  Deal deal;
  Line line;
};

/// The same seed gives the same levels, whatever the number of threads.
std::vector<Level> Generate(const Recipe& recipe, std::uint32_t seed, int threads);

}  // namespace vorqa::deals
