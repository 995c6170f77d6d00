#pragma once

#include "engine/core/math.h"
#include "table/fwd.h"

// The effect panels, opened at a point of the table's world.
namespace vorqa::table {

/// Where the first card of a collect lands.
void ShowSpiderWepAni(Vec3 target);
void ShowMagicWand(Vec3 point);

}  // namespace vorqa::table
