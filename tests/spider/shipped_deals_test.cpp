/*
 * Checks the shipped level files in two passes over one table of names, suit counts and sizes. The
 * first pass counts cards and refuses a deal string that occurs twice, even in two different
 * files. The second replays the stored winning line of a deal on a bare board, straight through
 * the rule functions without commands or events, and expects a victory at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "spider/board/deck.h"
#include "spider/rules/spider_rule_utility.h"
#include "support/game/boards.h"
#include "support/game/proven_deals.h"

namespace vorqa::spider {
namespace {

using namespace test;
using Rules = SpiderRuleUtility;

constexpr struct {
  std::string_view name;
  int suits;
  std::size_t count;
} kFiles[] = {{"fixedLevels", 1, 5},
              {"oneSuitGuideLevels", 1, 10},
              {"twoSuitGuideLevels", 2, 10},
              {"oneSuitRandomLevels", 1, 1000},
              {"twoSuitRandomLevels", 2, 1000},
              {"fourSuitRandomLevels", 4, 1000},
              {"oneSuitNewDealLevels", 1, 200},
              {"twoSuitNewDealLevels", 2, 200},
              {"fourSuitNewDealLevels", 4, 200},
              {"oneSuitDailyLevels", 1, 366},
              {"twoSuitDailyLevels", 2, 366},
              {"fourSuitDailyLevels", 4, 366}};

// Asks the rules before it changes the board, then does what the game would do next. False means
// that the step was refused or that it left the board lost.
bool Play(PileMap& board, const LineStep& step) {
  if (step.IsStockDeal()) {
    if (Rules::GetDealCardsCount(board) != kTablePiles) return false;
    for (const auto type : kTables) Rules::ClickDealCardsOperation(board, type);
  } else {
    // The index of the first card to move: with 7 cards and a count of 2 it is 5, so cards 5 and 6
    // go.
    const int head = board[step.from].GetCardOfTotal(board[step.from].GetTotalCount() - step.count);
    if (!Rules::CanMoveCards(board, step.from, step.to, head, step.count)) return false;
    Rules::MoveCardsOperation(board, step.from, step.to, step.count);
  }
  // The table collects at most one run after a step.
  const auto full = std::ranges::find_if(
      kTables, [&](auto type) { return Rules::CanCollectThisPile(board, type); });
  if (full != kTables.end()) Rules::CollectThisPileOperation(board, *full);
  // Flipping comes after collecting, because a collected run can leave a face-down card on top of
  // its pile.
  for (const auto type : kTables) {
    if (Rules::CanFlipTopCard(board, type)) Rules::FlipCardOperation(board, type, true);
  }
  return !Rules::IsGameLose(board);
}

TEST(ShippedDeals, AreWholeDecksOfTheRightSuitsAndAllDifferent) {
  std::set<std::string> seen;
  for (const auto& [name, suits, count] : kFiles) {
    const auto deals = ShippedDeals(name);
    EXPECT_EQ(deals.size(), count) << name;
    for (const std::string& deal : deals) {
      ASSERT_TRUE(IsValidDeal(deal) && seen.insert(deal).second) << deal;
      const auto copies = [&](const char* card) {
        return std::ranges::count(deal, CHAR[Card(card)]);
      };
      // The suits share eight kings: one suit has 8 / 1 = 8 of each king, two have 4 and four have
      // 2.
      ASSERT_EQ(copies("Ks"), 8 / suits) << deal;
      ASSERT_EQ(copies("Kh"), suits > 1 ? 8 / suits : 0) << deal;
      ASSERT_EQ(copies("Kd"), suits > 2 ? 2 : 0) << deal;
    }
  }
}

TEST(ShippedDeals, AllButTheRandomOnesAreWonByTheirLines) {
  for (const auto& [name, suits, count] : kFiles) {
    if (name.ends_with("RandomLevels")) continue;
    const auto deals = ShippedDeals(name);
    const auto lines = WinningLines(name);
    ASSERT_EQ(lines.size(), deals.size()) << name;
    for (std::size_t i = 0; i < deals.size(); ++i) {
      PileMap board = Opening(deals[i]);
      for (const LineStep& step : lines[i]) ASSERT_TRUE(Play(board, step)) << name << ' ' << i;
      ASSERT_TRUE(Rules::IsGameVictory(board)) << name << ' ' << i;
    }
  }
}

}  // namespace
}  // namespace vorqa::spider
