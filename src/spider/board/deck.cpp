/*
 * Validates card sets by counting them, and gathers the cards of a board for such checks. Deal
 * strings are first turned into ids, so both forms pass through the same test.
 */
#include "spider/board/deck.h"

#include <algorithm>
#include <set>

namespace vorqa::spider {

bool IsWholeDeck(std::span<const int> cardIds) {
  // The ids index the array below, so their range is checked first.
  if (cardIds.size() != SpiderDeckSize || !std::ranges::all_of(cardIds, IsCardIdVaild))
    return false;
  std::array<int, DeckSize> copies{};
  for (const int id : cardIds) ++copies[id];
  for (int id = 1; id < DeckSize; ++id) {
    // Equal counts within a suit mean whole runs: 104 cards in runs of 13 make eight. Ids 12 and
    // 13 belong to different suits and are not compared.
    if (IsSameSuit(id - 1, id) && copies[id - 1] != copies[id]) return false;
  }
  return true;
}

bool IsValidDeal(std::string_view deal) {
  std::vector<int> cardIds(deal.size());
  // An unknown character becomes kNoCard, and 'z' becomes 61; both fail the range check.
  std::ranges::transform(deal, cardIds.begin(), GetCardIdByChar);
  return IsWholeDeck(cardIds);
}

std::vector<int> CardsOf(const PileMap& piles) {
  std::vector<int> cardIds;
  for (const auto& [type, pile] : piles) {
    cardIds.insert(cardIds.end(), pile.down.begin(), pile.down.end());
    cardIds.insert(cardIds.end(), pile.up.begin(), pile.up.end());
  }
  std::erase(cardIds, kEmptySlot);
  return cardIds;
}

int CountSuits(const PileMap& piles) {
  std::set<CardSuit> suits;
  for (const int id : CardsOf(piles)) suits.insert(GetCardSuit(id));
  return std::ssize(suits);
}

}  // namespace vorqa::spider
