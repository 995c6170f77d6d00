/*
 * Builds the board that a deal string describes, and prints piles for failure messages.
 */
#include "support/game/boards.h"

#include <fmt/ranges.h>

namespace vorqa::test {

using namespace spider;

PileMap Opening(std::string_view deal) {
  PileMap board = Board({});
  for (int k = 0; k < kOpeningCards; ++k)
    board[kTables[k % kTablePiles]].AddToDownList(GetCardIdByChar(deal[k]));
  // Backwards, so that the card to be dealt next is the last one added.
  for (int k = SpiderDeckSize - 1; k >= kOpeningCards; --k)
    board[Stock].AddToDownList(GetCardIdByChar(deal[k]));
  for (const auto type : kTables) board[type].FlipDownLastCardToUp();
  return board;
}

}  // namespace vorqa::test

// GoogleTest finds this by argument lookup, so it must stay in the pile type's namespace.
void vorqa::spider::PrintTo(const SpiderCardIdsData& pile, std::ostream* out) {
  *out << fmt::format("{} | {} ({} light)", pile.down, pile.up, pile.upLight.size());
}
