/*
 * Lists the moves worth hinting at and plans the automatic collection at the end of a game.
 * MultiStepHint has its helpers append to one list, grouped as runs onto cards, parts of runs,
 * runs onto empty piles, then the stock. CanAutoCollect looks for a board with nothing beneath the
 * runs, where GetAutoCollectClickList can chain piles from a King downwards.
 */
#include <algorithm>

#include "spider/rules/joins.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::spider {
namespace {

using Hints = std::vector<SpiderHintData>;

/// What a pile's movable run lies on.
enum class Under { Nothing, FaceDown, Shade };

Under UnderRun(const SpiderCardIdsData& pile) {
  // Shade is tested first, so a pile with both shaded and face-down cards counts as Shade.
  if (pile.HasShade()) return Under::Shade;
  return pile.HasDown() ? Under::FaceDown : Under::Nothing;
}

/// The piles whose run lies on `under`: the longest run first, then the smallest pile.
std::vector<SpiderPilesType> SortedSpiderPilesType(const PileMap& dic, Under under) {
  std::vector<SpiderPilesType> sources;
  for (const auto type : kTables) {
    const auto& pile = PileOf(dic, type);
    if (!pile.upLight.empty() && UnderRun(pile) == under) sources.push_back(type);
  }
  std::ranges::stable_sort(sources, {}, [&](auto type) {
    const auto& pile = PileOf(dic, type);
    // The minus puts long runs first: a run of 5 in a pile of 6 comes before 5 in 8, and both
    // before 3 in 4. Equal keys keep the table order.
    return std::pair(-pile.GetUpLightCount(), pile.GetTotalCount());
  });
  return sources;
}

bool IsOntoOwnSuit(const PileMap& dic, SpiderPilesType from, SpiderPilesType to) {
  return IsSameSuit(PileOf(dic, to).GetUpLightEnd(), PileOf(dic, from).GetUpLightHead());
}

/// Where a pile's whole run may go.
std::vector<SpiderPilesType> GetMoveToTypeList(const PileMap& dic, SpiderPilesType from) {
  return TargetsFor(dic, from, PileOf(dic, from).GetUpLightHead());
}

/// Leaving a face-up card is only worth it for a run's own suit.
std::vector<SpiderPilesType> GetMoveToTypeWhenMakeShadeToLightList(const PileMap& dic,
                                                                   SpiderPilesType from) {
  auto targets = GetMoveToTypeList(dic, from);
  std::erase_if(targets, [&](auto to) { return !IsOntoOwnSuit(dic, from, to); });
  return targets;
}

void ChangeSameSuitAtFirst(const PileMap& dic, std::span<SpiderHintData> hints) {
  // Stable, so the longest runs stay in front within each half.
  std::ranges::stable_partition(
      hints, [&](const auto& hint) { return IsOntoOwnSuit(dic, hint.From, hint.To); });
}

void AddRunsOntoCards(const PileMap& dic, Under under, Hints& hints) {
  const auto targetsOf =
      under == Under::Shade ? GetMoveToTypeWhenMakeShadeToLightList : GetMoveToTypeList;
  const auto first = hints.size();
  for (const auto from : SortedSpiderPilesType(dic, under)) {
    for (const auto to : targetsOf(dic, from))
      hints.push_back({SpiderHintType::Move, from, to, PileOf(dic, from).GetUpLightCount()});
  }
  // Reorders just the hints added by this call; those of earlier calls keep their place ahead of
  // them.
  ChangeSameSuitAtFirst(dic, std::span(hints).subspan(first));
}

void AddPartialJoins(const PileMap& dic, Hints& hints) {
  auto joins = FindJoins(dic);
  std::ranges::stable_sort(joins, std::greater{}, &Join::runLength);
  for (const Join& join : joins) {
    // Moves of a whole run are left to AddRunsOntoCards.
    if (join.count < PileOf(dic, join.from).GetUpLightCount())
      hints.push_back({SpiderHintType::Move, join.from, join.to, join.count});
  }
}

void AddRunsOntoEmptyPiles(const PileMap& dic, Under under, Hints& hints) {
  for (const auto from : SortedSpiderPilesType(dic, under)) {
    for (const auto to : EmptyTables(dic))
      hints.push_back({SpiderHintType::Move, from, to, PileOf(dic, from).GetUpLightCount()});
  }
}

/// Appends the piles not yet in `clicks` whose runs continue a King's pile down to the Ace.
void AddChain(const PileMap& dic, const SpiderCardIdsData& king,
              std::vector<SpiderPilesType>& clicks) {
  int end = king.GetUpLightEnd();
  // Another pass is needed when the next run lies in an earlier pile. If one suit has King to 9 as
  // the start, 4 to Ace in Table0 and 8 to 5 in Table5, the first pass takes Table5, the second
  // Table0, and the third adds nothing and ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto type : kTables) {
      const auto& run = PileOf(dic, type).upLight;
      // clicks is shared between the Kings, so two of one suit cannot claim the same pile.
      if (run.empty() || !ContinuesRun(end, run.front()) || std::ranges::count(clicks, type) > 0)
        continue;
      clicks.push_back(type);
      end = run.back();
      grew = true;
    }
  }
}

}  // namespace

std::vector<SpiderHintData> SpiderRuleUtility::MultiStepHint(const PileMap& dic) {
  Hints hints;
  AddRunsOntoCards(dic, Under::Nothing, hints);
  AddRunsOntoCards(dic, Under::FaceDown, hints);
  AddRunsOntoCards(dic, Under::Shade, hints);
  AddPartialJoins(dic, hints);
  // Under::Nothing is left out for empty piles: moving a whole pile there would merely swap the
  // two.
  AddRunsOntoEmptyPiles(dic, Under::FaceDown, hints);
  AddRunsOntoEmptyPiles(dic, Under::Shade, hints);
  if (HasStockCards(dic)) hints.push_back({SpiderHintType::Draw});
  return hints;
}

bool SpiderRuleUtility::CanAutoCollect(const PileMap& dic) {
  // Cleared piles have nothing under a run either, so a won game would pass the test below.
  if (dic.empty() || HasStockCards(dic) || IsGameVictory(dic)) return false;
  return std::ranges::all_of(
      kTables, [&](auto type) { return UnderRun(PileOf(dic, type)) == Under::Nothing; });
}

std::vector<SpiderPilesType> SpiderRuleUtility::GetAutoCollectClickList(const PileMap& dic) {
  std::vector<SpiderPilesType> clicks;
  for (const auto type : kTables) {
    const auto& pile = PileOf(dic, type);
    // The emptiness test comes first because the bottom card is read next.
    if (!pile.IsEmpty() && IsKing(pile.GetCardOfTotal(0))) AddChain(dic, pile, clicks);
  }
  return clicks;
}

}  // namespace vorqa::spider
