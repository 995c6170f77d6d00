#pragma once

#include <string_view>
#include <vector>

#include "spider/board/pile.h"

// Cards as text: a rank of "A23456789TJQK" and a suit of "chsd". "Ks-9s" is the run from King down
// to Nine and "_" an empty slot.

namespace vorqa::drive {

int Card(std::string_view text);
std::vector<int> Cards(std::string_view text);

/// "5c 9d | Ks Qs" is two face-down cards under two face-up ones; without the bar all are face up.
spider::SpiderCardIdsData Pile(std::string_view text);

/// All twelve piles. Tables beyond those given hold `otherTables`.
spider::PileMap Board(const std::vector<std::string_view>& tables, std::string_view stock = "",
                      std::string_view otherTables = "");

/// A board of spades completed to 104 cards by whole runs on the foundation.
spider::PileMap EndGame(const std::vector<std::string_view>& tables, std::string_view stock = "");

}  // namespace vorqa::drive
