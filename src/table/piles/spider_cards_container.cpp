/*
 * Keeps a pile's face-down and face-up cards in two lists that together form one order, face-down
 * first. Adding a card also sets its Extra to this pile, which is how CardBoard finds the pile
 * from the card.
 */
#include "table/piles/spider_cards_container.h"

#include <algorithm>

namespace vorqa::table {
namespace {

int IndexOf(const std::vector<CommonCard*>& cards, const CommonCard* card) {
  const auto found = std::ranges::find(cards, card);
  return found == cards.end() ? -1 : found - cards.begin();
}

}  // namespace

void SpiderCardsContainer::AddUpCard(CommonCard* card) {
  UpCards.push_back(card);
  card->Extra = PilesType;
}

void SpiderCardsContainer::AddDownCard(CommonCard* card) {
  DownCards.push_back(card);
  card->Extra = PilesType;
}

// Extra still names this pile afterwards, until the card is added to another.
void SpiderCardsContainer::RemoveCard(CommonCard* card) {
  std::erase(DownCards, card);
  std::erase(UpCards, card);
}

// The card crosses the border between the lists, so its whole-pile index stays the same: with
// three cards down, the one at index 2 is still at 2 once turned up.
CommonCard* SpiderCardsContainer::TurnCard(bool down2Up) {
  if ((down2Up ? DownCards : UpCards).empty()) return nullptr;
  CommonCard* card = down2Up ? DownCards.back() : UpCards.front();
  RemoveCard(card);
  if (down2Up) {
    UpCards.insert(UpCards.begin(), card);
  } else {
    DownCards.push_back(card);
  }
  return card;
}

std::vector<CommonCard*> SpiderCardsContainer::Cards() const {
  std::vector<CommonCard*> cards = DownCards;
  cards.insert(cards.end(), UpCards.begin(), UpCards.end());
  return cards;
}

std::vector<CommonCard*> SpiderCardsContainer::LastUpCards(int count) const {
  // A count that is too large gives all face-up cards, and a negative one gives none.
  return {UpCards.end() - std::clamp(count, 0, GetUpCount()), UpCards.end()};
}

int SpiderCardsContainer::UpIndexOf(const CommonCard* card) const { return IndexOf(UpCards, card); }

int SpiderCardsContainer::TotalIndexOf(const CommonCard* card) const {
  const int up = UpIndexOf(card);
  return up >= 0 ? GetDownCount() + up : IndexOf(DownCards, card);
}

}  // namespace vorqa::table
