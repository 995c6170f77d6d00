#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "table/fwd.h"

namespace vorqa::table {

class CardBoard;

/// The ways in which a whole run flies to the foundation.
enum class CARD_COLLECT_ANI_TYPE {
  rotate,
  twist,
  random,
  dance,
  curve,
  shoot,
  verticalDance,
  boom,
  trick,
  gun
};

inline constexpr int kCollectTypeCount = static_cast<int>(CARD_COLLECT_ANI_TYPE::gun) + 1;
/// Seconds that the run pulses before it flies.
inline constexpr float SCALE_ANI_TIME = 0.674f;

CARD_COLLECT_ANI_TYPE RandomCollectType();

// Seconds from the end of the pulse.

/// Until the table goes on after a collect. Only `boom` is still in the air by then.
float CollectTime(CARD_COLLECT_ANI_TYPE type);
/// Until it goes on after the wand, which waits only for the Ace.
float AceFlightTime(CARD_COLLECT_ANI_TYPE type);

/// After `delay`, pulses a run that has joined the foundation's list (King first) and flies it
/// there. Ends when the last card has landed.
Routine FlyToFoundation(CardBoard* board, std::vector<CommonCard*> run, CARD_COLLECT_ANI_TYPE type,
                        float delay);

}  // namespace vorqa::table
