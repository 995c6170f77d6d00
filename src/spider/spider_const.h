#pragma once

#include "engine/core/math.h"

namespace vorqa::spider {

/// Sizes and timings of the table. Times are in seconds.
namespace SpiderConst {

inline constexpr float CARD_SCALE_RATIO = 0.7f;
inline constexpr float CARD_NUM_SUIT_RATIO = 1.17f;
inline constexpr int AUTO_HINT_CD = 15;
inline constexpr int HINT_LAST_TIME = 2;
inline constexpr float HINT_CARD_MOVE_TIME = 0.8f;
inline constexpr float COMMON_CARD_MOVE_TIME = 0.4f;

}  // namespace SpiderConst

}  // namespace vorqa::spider
