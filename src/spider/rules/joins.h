#pragma once

#include <vector>

#include "spider/board/pile.h"

// Where runs can go: the searches that the rules and the hints share.

namespace vorqa::spider {

/// The other table piles whose last card `cardId` may lie on, the longest movable run first.
std::vector<SpiderPilesType> TargetsFor(const PileMap& dic, SpiderPilesType from, int cardId);

/// The table piles without a card, in order.
std::vector<SpiderPilesType> EmptyTables(const PileMap& dic);

/// A move of the last `count` cards of a run onto their own suit, which gives a longer run than the
/// one they leave.
struct Join {
  SpiderPilesType from;
  SpiderPilesType to;
  int count;
  int runLength;  ///< Of the target afterwards.
};

/// By source, then from the most cards to the fewest, then by target.
std::vector<Join> FindJoins(const PileMap& dic);

}  // namespace vorqa::spider
