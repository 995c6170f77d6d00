#pragma once

#include "position.h"

namespace vorqa::deals {

/// How kind a deal is to a beginner who never plans ahead: higher when that player wins it more
/// often and sooner, 0 when never.
int RateEase(const Deal& deal);

}  // namespace vorqa::deals
