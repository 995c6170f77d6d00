#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spider/board/pile.h"

namespace vorqa::test {

/// One step of a winning line: a deal from the stock, or a move of a pile's last `count` cards.
struct LineStep {
  spider::SpiderPilesType from = spider::Stock;
  spider::SpiderPilesType to = spider::Stock;
  int count = 0;

  bool IsStockDeal() const { return from == spider::Stock; }
};

using Line = std::vector<LineStep>;

/// Reads steps such as "3>5x2 d". Throws on anything else.
Line ParseLine(const std::string& text);

/// The deal strings of a shipped level file, such as "fixedLevels".
std::vector<std::string> ShippedDeals(std::string_view fileName);

/// The lines that win a level file's deals, in the same order.
std::vector<Line> WinningLines(std::string_view fileName);

}  // namespace vorqa::test
