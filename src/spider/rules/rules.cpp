/*
 * Answers what a board allows: flips, moves, collection and undoing, and whether the game is won
 * or lost. All of it reads the map and leaves it unchanged. The move hint and the search for a
 * valid step build on TargetsFor, EmptyTables and FindJoins. CanUndo picks a check by the kind of
 * operation, and that check compares the recorded move or deal with the piles as they stand now.
 */
#include <algorithm>

#include "spider/rules/joins.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::spider {
namespace {

// The moved cards must still end the target's run, and a move to the foundation must be a whole
// run of thirteen. If the move turned a card over, that card must now be the only face-up one in
// the source pile.
bool CanUndoMove(const PileMap& dic, const SpiderOperationData& move) {
  const bool targetFits = move.to == Foundation ? move.count == RankSize : IsTable(move.to);
  if (!IsTable(move.from) || !targetFits || move.from == move.to) return false;
  if (move.count < 1 || move.count > PileOf(dic, move.to).GetUpLightCount()) return false;
  return !move.openCard || PileOf(dic, move.from).GetUpCount() == 1;
}

// `count` is checked first because it bounds the range over kTables below. The stock needs room
// for a whole group of ten slots, even when fewer cards were dealt.
bool CanUndoStockDeal(const PileMap& dic, int count) {
  if (count < 0 || count > kTablePiles) return false;
  if (PileOf(dic, Stock).GetDownCount() + kTablePiles > kFullStock) return false;
  // A dealt card lies on a face-up card or on nothing.
  return std::all_of(kTables.begin(), kTables.begin() + count, [&](auto type) {
    // With face-down cards in the pile, at least two must be face up: the dealt card and the one
    // it lies on. Without them, the dealt card alone is enough.
    const auto& pile = PileOf(dic, type);
    return pile.GetUpCount() > (pile.HasDown() ? 1 : 0);
  });
}

}  // namespace

bool SpiderRuleUtility::CanFlipTopCard(const PileMap& dic, SpiderPilesType type) {
  const auto& pile = PileOf(dic, type);
  return pile.HasDown() && pile.up.empty();
}

bool SpiderRuleUtility::CanMoveCards(const PileMap& dic, SpiderPilesType fromType,
                                     SpiderPilesType toType, int headCardId, int length) {
  if (fromType == toType || !IsTable(fromType) || !IsTable(toType) || !dic.contains(toType))
    return false;
  const auto& run = PileOf(dic, fromType).upLight;
  // The length is checked before it is used as an offset from the end. In a run of 9, 8, 7 a
  // length of 2 makes 8 the head.
  if (length < 1 || length > std::ssize(run) || run.end()[-length] != headCardId) return false;
  const auto& target = PileOf(dic, toType);
  // An empty pile takes any card, not just a King.
  return target.IsEmpty() || IsCardDecrease(target.GetUpLightEnd(), headCardId);
}

std::optional<SpiderPilesType> SpiderRuleUtility::ClickCardToMoveHint(const PileMap& dic,
                                                                      SpiderPilesType fromType,
                                                                      int cardId,
                                                                      SpiderPilesType blockPile) {
  auto targets = TargetsFor(dic, fromType, cardId);
  std::erase(targets, blockPile);
  // Stable, so the longest-first order of TargetsFor holds within the same suit and within the
  // others. A short run of the card's own suit thus comes before a long one of another suit.
  std::ranges::stable_partition(
      targets, [&](auto to) { return IsSameSuit(PileOf(dic, to).GetUpLightEnd(), cardId); });
  if (targets.empty()) targets = EmptyTables(dic);
  if (targets.empty()) return std::nullopt;
  return targets.front();
}

bool SpiderRuleUtility::CanCollectThisPile(const PileMap& dic, SpiderPilesType from) {
  return IsTable(from) && PileOf(dic, from).GetUpLightCount() == RankSize;
}

bool SpiderRuleUtility::HasStockCards(const PileMap& dic) {
  return std::ranges::any_of(PileOf(dic, Stock).down, IsCardIdVaild);
}

bool SpiderRuleUtility::HasValidStep(const PileMap& dic) {
  // A move onto another suit does not count, even though CanMoveCards allows it, so a game can be
  // lost while such moves remain.
  return HasStockCards(dic) || !EmptyTables(dic).empty() || !FindJoins(dic).empty();
}

bool SpiderRuleUtility::IsGameLose(const PileMap& dic) { return !HasValidStep(dic); }

bool SpiderRuleUtility::IsGameVictory(const PileMap& dic) {
  return PileOf(dic, Foundation).GetTotalCount() == SpiderDeckSize;
}

bool SpiderRuleUtility::CanUndo(const PileMap& dic, const SpiderOperationData& operation) {
  if (operation.op == OPERATION_TYPE_MOVE_CARD) return CanUndoMove(dic, operation);
  // Operations of any other type cannot be undone.
  return operation.op == OPERATION_TYPE_CLICK_DEAL_CARD && CanUndoStockDeal(dic, operation.count);
}

}  // namespace vorqa::spider
