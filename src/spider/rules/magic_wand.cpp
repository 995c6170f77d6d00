#include <algorithm>

#include "spider/rules/spider_rule_utility.h"

namespace vorqa::spider {
namespace {

/// Whether the card at a whole-pile index shows as continuing the run of the card before it.
bool ContinuesVisibleRun(const SpiderCardIdsData& pile, int index) {
  return pile.IsUpCardOfTotal(index - 1) && pile.IsUpCardOfTotal(index) &&
         ContinuesRun(pile.GetCardOfTotal(index - 1), pile.GetCardOfTotal(index));
}

/// The first wanted card that breaks no run, looking through the tallest pile first and the stock
/// last, each from its last card.
std::optional<CardPlace> FindCard(const PileMap& dic, auto isWanted) {
  std::vector<SpiderPilesType> order(kTables.begin(), kTables.end());
  std::ranges::stable_sort(order, std::greater{},
                           [&](auto type) { return PileOf(dic, type).GetTotalCount(); });
  order.push_back(Stock);
  for (const auto type : order) {
    const auto& pile = PileOf(dic, type);
    for (int index = pile.GetTotalCount() - 1; index >= 0; --index) {
      if (isWanted(pile.GetCardOfTotal(index)) && !ContinuesVisibleRun(pile, index))
        return CardPlace{type, index};
    }
  }
  return std::nullopt;
}

std::optional<CardPlace> FindNextLower(const PileMap& dic, CardPlace previous) {
  const auto& pile = PileOf(dic, previous.pile);
  if (ContinuesVisibleRun(pile, previous.index + 1))
    return CardPlace{previous.pile, previous.index + 1};
  const int wanted = pile.GetCardOfTotal(previous.index) - 1;
  return FindCard(dic, [wanted](int id) { return id == wanted; });
}

}  // namespace

std::vector<CardPlace> SpiderRuleUtility::UseMagicWand(const PileMap& dic) {
  std::vector<CardPlace> places;
  while (places.size() < RankSize) {
    const auto next = places.empty() ? FindCard(dic, IsKing) : FindNextLower(dic, places.back());
    if (!next) return {};
    places.push_back(*next);
  }
  return places;
}

void SpiderRuleUtility::DeleteCardsAndMoveToFoundationOperation(
    PileMap& dic, const std::vector<CardPlace>& places) {
  for (const auto [type, index] : places) {
    dic[Foundation].AddToUpList(dic[type].GetCardOfTotal(index));
    dic[type].MakeEmptyOfTotal(index);
  }
  for (const auto type : kTables) dic[type].RemoveEmptySlots();
}

}  // namespace vorqa::spider
