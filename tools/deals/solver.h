#pragma once

#include <optional>
#include <vector>

#include "position.h"

namespace vorqa::deals {

using Line = std::vector<Step>;

/// A winning line that never passes a dead end, or nothing when a short search finds none.
std::optional<Line> Solve(const Deal& deal);

}  // namespace vorqa::deals
