#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "spider/board/pile.h"

// Checks on a whole set of cards, for deals and tables that come from outside.

namespace vorqa::spider {

/// Whether these are 104 valid cards that make eight whole runs.
bool IsWholeDeck(std::span<const int> cardIds);

/// Whether a deal string spells a whole deck.
bool IsValidDeal(std::string_view deal);

/// Every card of a board, without the empty slots.
std::vector<int> CardsOf(const PileMap& piles);

/// How many suits the cards of a board have.
int CountSuits(const PileMap& piles);

}  // namespace vorqa::spider
