#pragma once

#include "engine/core/math.h"
#include "spider/board/pile.h"
#include "table/piles/collect_flights.h"

namespace vorqa::drive {

/// A point on the `count`th card from a pile's end; the pile's centre when it has too few.
Vec2 CardPoint(spider::SpiderPilesType pile, int count = 1);

/// Seeds the game so that its next collect flies this way.
void ChooseFlight(table::CARD_COLLECT_ANI_TYPE type);

}  // namespace vorqa::drive
