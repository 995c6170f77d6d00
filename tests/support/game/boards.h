#pragma once

#include <ostream>
#include <string_view>

#include "drive/lib/boards.h"

namespace vorqa::test {

using drive::Board, drive::Card, drive::Cards, drive::EndGame, drive::Pile;

/// The board after a deal string's opening deal.
spider::PileMap Opening(std::string_view deal);

}  // namespace vorqa::test

namespace vorqa::spider {

void PrintTo(const SpiderCardIdsData& pile, std::ostream* out);

}  // namespace vorqa::spider
