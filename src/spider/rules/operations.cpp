/*
 * Changes the pile map in place for deals, moves, flips and undone deals. The stock is one list of
 * slots dealt from its end, and a slot may be empty, so positions count slots and not cards.
 * Dealing a card shortens the list, and undoing it appends a card or an empty slot. The functions
 * mostly trust the caller to have asked the rules first.
 */
#include <algorithm>

#include "spider/rules/spider_rule_utility.h"

namespace vorqa::spider {
namespace {

/// The position of the last slot that holds a card; -1 when none does.
int LastCardSlot(const std::vector<int>& slots) {
  // For a card, an empty slot, a card and an empty slot, the reverse search stops at the third
  // slot, and 3 - 1 gives 2.
  return slots.rend() - std::find_if(slots.rbegin(), slots.rend(), IsCardIdVaild) - 1;
}

}  // namespace

void SpiderRuleUtility::CreateDealCardOperation(PileMap& dic, SpiderPilesType toType, int cardId) {
  dic[toType].AddToDownList(cardId);
}

void SpiderRuleUtility::DealCardOperation(PileMap& dic, SpiderPilesType toType, int cardId) {
  auto& slots = dic[Stock].down;
  // Later calls find the stock already cut to its full size and leave it alone.
  if (std::ssize(slots) > kFullStock) slots.resize(kFullStock);
  dic[toType].AddToDownList(cardId);
}

void SpiderRuleUtility::MoveCardsOperation(PileMap& dic, SpiderPilesType fromType,
                                           SpiderPilesType toType, int length) {
  auto& source = dic[fromType];
  if (length < 1 || length > source.GetUpLightCount()) return;
  // The span looks into the source's own run, so the cards must be added to the target before they
  // are removed from the source.
  dic[toType].AddToUpList(std::span(source.upLight).last(length));
  source.RemoveUpCardsFromBottom(length);
}

void SpiderRuleUtility::CollectThisPileOperation(PileMap& dic, SpiderPilesType type) {
  MoveCardsOperation(dic, type, Foundation, dic[type].GetUpLightCount());
}

void SpiderRuleUtility::FlipCardOperation(PileMap& dic, SpiderPilesType type, bool isDown2Up) {
  if (isDown2Up) {
    dic[type].FlipDownLastCardToUp();
  } else {
    dic[type].FlipUpCardToDownLast();
  }
}

int SpiderRuleUtility::GetDealCardsCount(PileMap& dic) {
  auto& slots = dic[Stock].down;
  while (!slots.empty()) {
    // The last ten slots, or fewer when fewer are left. If 20 slots end in ten empty ones, those
    // ten are erased and the next turn counts the ten before them.
    const auto group = slots.end() - std::min<int>(kTablePiles, std::ssize(slots));
    if (const int count = std::count_if(group, slots.end(), IsCardIdVaild)) return count;
    slots.erase(group, slots.end());
  }
  return 0;
}

int SpiderRuleUtility::GetStockIgnoreEmptyIndex(const PileMap& dic, int oldIndex) {
  const auto& slots = PileOf(dic, Stock).down;
  // The clamp keeps the span inside the list. With 2 empty slots below index 7, the result is 5.
  const auto below = std::span(slots).first(std::clamp<int>(oldIndex, 0, std::ssize(slots)));
  return oldIndex - std::ranges::count(below, kEmptySlot);
}

void SpiderRuleUtility::ClickDealCardsOperation(PileMap& dic, SpiderPilesType toType) {
  auto& slots = dic[Stock].down;
  const int last = LastCardSlot(slots);
  if (last < 0) return;
  dic[toType].AddToUpList(slots[last]);
  // Cuts off the card just dealt together with the empty slots behind it.
  slots.resize(last);
}

void SpiderRuleUtility::TryClearStockEndEmpty(PileMap& dic) {
  auto& slots = dic[Stock].down;
  while (slots.size() % kTablePiles != 0 && slots.back() == kEmptySlot) slots.pop_back();
}

void SpiderRuleUtility::UndoClickDealCardsOperation(PileMap& dic, SpiderPilesType fromType,
                                                    bool canUndo) {
  auto& pile = dic[fromType];
  // The card is read here, before the line below removes it from its pile.
  dic[Stock].AddToDownList(canUndo ? pile.GetUpLightEnd() : kEmptySlot);
  if (canUndo) pile.RemoveUpCardsFromBottom(1);
}

}  // namespace vorqa::spider
