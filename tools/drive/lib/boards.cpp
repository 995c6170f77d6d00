/*
 * Builds spider piles from short text, each level of notation resting on the one below: words
 * become card ids, lists become piles, piles become a board. A word that names no card throws at
 * the lowest level and so ends the whole build.
 */
#include "drive/lib/boards.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "spider/board/deck.h"

namespace vorqa::drive {

using namespace spider;

int Card(std::string_view text) {
  if (text == "_") return kEmptySlot;
  const auto rank = std::string_view("A23456789TJQK").find(text.at(0));
  const auto suit = std::string_view("chsd").find(text.at(1));
  if (rank == text.npos || suit == text.npos) throw std::runtime_error("not a card");
  return GetCardIdBySuitAndValue(CardSuit(suit), CardValue(rank));
}

std::vector<int> Cards(std::string_view text) {
  std::vector<int> cards;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // Without a dash, npos + 1 wraps to 0, so `last` is the card itself and the loop runs once.
    // "Ks-9s" counts ids down from King to Nine, five cards.
    const int last = Card(word.substr(word.find('-') + 1));
    for (int id = Card(word); id >= last; --id) cards.push_back(id);
  }
  return cards;
}

SpiderCardIdsData Pile(std::string_view text) {
  SpiderCardIdsData pile;
  const auto bar = text.find('|');
  if (bar != text.npos) pile.down = Cards(text.substr(0, bar));
  pile.AddToUpList(Cards(text.substr(bar + 1)));
  return pile;
}

PileMap Board(const std::vector<std::string_view>& tables, std::string_view stock,
              std::string_view otherTables) {
  PileMap board{{Stock, {.down = Cards(stock)}}, {Foundation, {}}};
  for (const auto type : kTables)
    board[type] = Pile(type < std::ssize(tables) ? tables[type] : otherTables);
  return board;
}

PileMap EndGame(const std::vector<std::string_view>& tables, std::string_view stock) {
  // Whole runs of 13 fill the rest: 78 cards laid out get two runs. The cards given must leave a
  // multiple of 13 to end at exactly 104.
  PileMap board = Board(tables, stock);
  while (CardsOf(board).size() < SpiderDeckSize) board[Foundation].AddToUpList(Cards("Ks-As"));
  return board;
}

}  // namespace vorqa::drive
