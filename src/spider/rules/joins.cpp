/*
 * Searches the table piles, without changing them, for places where cards can go: onto a fitting
 * last card, into an empty pile, or onto a run that grows longer than the one left behind.
 */
#include "spider/rules/joins.h"

#include <algorithm>

namespace vorqa::spider {

std::vector<SpiderPilesType> TargetsFor(const PileMap& dic, SpiderPilesType from, int cardId) {
  std::vector<SpiderPilesType> targets;
  for (const auto to : kTables) {
    const auto& run = PileOf(dic, to).upLight;
    if (to != from && !run.empty() && IsCardDecrease(run.back(), cardId)) targets.push_back(to);
  }
  // Stable, so targets with equally long runs stay in the order of kTables.
  std::ranges::stable_sort(targets, std::greater{},
                           [&](auto to) { return PileOf(dic, to).GetUpLightCount(); });
  return targets;
}

std::vector<SpiderPilesType> EmptyTables(const PileMap& dic) {
  std::vector<SpiderPilesType> empty;
  for (const auto type : kTables) {
    if (PileOf(dic, type).IsEmpty()) empty.push_back(type);
  }
  return empty;
}

std::vector<Join> FindJoins(const PileMap& dic) {
  std::vector<Join> joins;
  for (const auto from : kTables) {
    const auto& run = PileOf(dic, from).upLight;
    for (int stay = 0; stay < std::ssize(run); ++stay) {
      const int count = std::ssize(run) - stay;
      for (const auto to : kTables) {
        const auto& target = PileOf(dic, to);
        // With a run of 5 and `stay` at 2, 3 cards move and the target needs at least 3 of its
        // own, which gives 6 or more. As `stay` is never negative, the test also keeps an empty
        // target from being asked for its last card.
        if (to != from && target.GetUpLightCount() > stay &&
            ContinuesRun(target.GetUpLightEnd(), run[stay]))
          joins.push_back({from, to, count, target.GetUpLightCount() + count});
      }
    }
  }
  return joins;
}

}  // namespace vorqa::spider
