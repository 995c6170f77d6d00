/*
 * Checks the rules of the game as plain functions of a pile map, without models or commands.
 * Boards are spelled out as text: first the table piles from the left, then the stock, then a
 * filling for the piles not named. The tests cover legal moves, taps, hints, lost games, automatic
 * collection and the wand. The order of an answer matters in many of them, so lists are compared
 * element by element.
 */
#include <gmock/gmock.h>

#include "spider/rules/spider_rule_utility.h"
#include "support/game/boards.h"

namespace vorqa::spider {

// Has to stand in the namespace of SpiderHintData and outside the unnamed one, or GoogleTest would
// not find it when it prints a failed comparison.
void PrintTo(const SpiderHintData& hint, std::ostream* out) {
  *out << hint.From << '>' << hint.To << 'x' << hint.Count;
}

namespace {

using namespace test;
using Rules = SpiderRuleUtility;
using ::testing::ElementsAre;

/// A pile that takes no card and that no card of these tests takes.
constexpr const char* kBlocked = "Kd | Ad";
// Ten slots without a card: a rule that looked just at the size of the stock would think there was
// something to deal.
constexpr const char* kNoCardsLeft = "_ _ _ _ _ _ _ _ _ _";

SpiderHintData Move(SpiderPilesType from, SpiderPilesType to, int count) {
  return {SpiderHintType::Move, from, to, count};
}

TEST(Rules, OnlyATailOfTheMovableRunMovesAndOnlyOntoTheNextRank) {
  // The refused cases are near misses. 6s from the stock and 6d would both suit 7d by rank, but
  // one is not on the table and the other lies above a card of another suit. Kc on Ah shows that
  // ranks do not wrap, and 5c with a count of 1 or 9 does not match the run it heads.
  const auto board = Board({"2c | 6d 5c 4c", "6h", "5h", "Ah", "Kc", "7d", ""}, "6s");
  const struct {
    SpiderPilesType from, to;
    const char* head;
    int count;
    bool allowed;
  } cases[] = {{Table0, Table1, "5c", 2, true},  {Table0, Table2, "4c", 1, true},
               {Table4, Table6, "Kc", 1, true},  {Table0, Table5, "5c", 2, false},
               {Table4, Table3, "Kc", 1, false}, {Table0, Table0, "4c", 1, false},
               {Table0, Stock, "5c", 2, false},  {Table0, Foundation, "5c", 2, false},
               {Stock, Table5, "6s", 1, false},  {Table0, Table6, "4c", 0, false},
               {Table0, Table5, "6d", 3, false}, {Table0, Table1, "5c", 1, false},
               {Table0, Table6, "5c", 9, false}, {Table6, Table7, "5c", 1, false}};
  for (const auto& [from, to, head, count, allowed] : cases)
    EXPECT_EQ(Rules::CanMoveCards(board, from, to, Card(head), count), allowed)
        << from << '>' << to << 'x' << count;
}

TEST(Rules, ATapPrefersItsOwnSuitThenTheLongestRunThenAnEmptyPile) {
  const auto board = Board({"7h", "8c", "Js-8s", "9h 8h", "", "9h 8h", "8h"});
  const auto tap = [&](const char* card, SpiderPilesType blocked = kNoPile) {
    return Rules::ClickCardToMoveHint(board, Table0, Card(card), blocked);
  };
  // Table3 and Table5 are equally good, so the first one wins; blocking it brings up the other.
  // Table6 has the right suit too, but a shorter run.
  EXPECT_EQ(tap("7h"), Table3);
  EXPECT_EQ(tap("7h", Table3), Table5);
  // No 8d is free, so length decides: Js-8s has four cards. The rule goes by the card it is given,
  // which need not lie in the pile.
  EXPECT_EQ(tap("7d"), Table2);
  EXPECT_EQ(tap("Kh"), Table4);
  EXPECT_EQ(Rules::ClickCardToMoveHint(Board({"Kh"}, "", kBlocked), Table0, Card("Kh")),
            std::nullopt);
}

TEST(Rules, AGameIsLostWithoutStockEmptyPileOrAMoveThatLengthensARun) {
  // A legal move is not enough. 5c may go onto 6h but gains nothing. Moving 5c from 7c-5c to 7c 6c
  // just swaps one run of three for another, while 8c-6c would make it four.
  const struct {
    const char *first, *second, *stock;
    bool lost;
  } cases[] = {{"5c", "6h", "", true},          {"5c", "6c", "", false},
               {"5c", "", "", false},           {"5c", "6h", "9s", false},
               {"7c-5c", "7c 6c", "", true},    {"7c-5c", "8c-6c", "", false},
               {"5c", "6h", kNoCardsLeft, true}};
  for (const auto& [first, second, stock, lost] : cases)
    EXPECT_EQ(Rules::IsGameLose(Board({first, second}, stock, kBlocked)), lost)
        << first << ", " << second << ", " << stock;
  // Without any piles a game is neither lost nor won, so a board not yet dealt ends nothing.
  EXPECT_FALSE(Rules::IsGameLose({}));
  EXPECT_FALSE(Rules::IsGameVictory({}));
}

TEST(Rules, ADealSkipsGroupsOfTheStockThatHaveNoCard) {
  // The last ten slots are empty and would deal nothing. Counting drops them from the stock and
  // answers for the next ten, two gaps and eight cards, which stay in place for the deal itself.
  auto board = Board({}, "_ _ 8s-As _ _ _ _ _ _ _ _ _ _");
  EXPECT_EQ(Rules::GetDealCardsCount(board), 8);
  EXPECT_EQ(board[Stock].down, Cards("_ _ 8s-As"));
  board = Board({}, kNoCardsLeft);
  EXPECT_EQ(Rules::GetDealCardsCount(board), 0);
}

TEST(Hints, ComeInGroupsWithTheirOwnSuitFirst) {
  const auto board = Board({"Kc | Qd 4c",  // over a shaded card: only onto its own suit
                            "Kc | 4s",     // over a face-down card
                            "9h 8h",       // a whole pile, never suggested onto an empty one
                            "Ks-Ts", "Kc Th", "Kc 5c", "Kc 5h", ""},
                           "As", "Kd");
  // The whole pile of 9h 8h comes first, then the move off a face-down card, then the one off a
  // shaded card. Empty piles follow and the stock is last. 4c is offered 5c but not 5h, since it
  // would gain nothing by leaving one foreign card for another.
  EXPECT_THAT(Rules::MultiStepHint(board),
              ElementsAre(Move(Table2, Table4, 2), Move(Table2, Table3, 2), Move(Table1, Table5, 1),
                          Move(Table1, Table6, 1), Move(Table0, Table5, 1), Move(Table1, Table7, 1),
                          Move(Table4, Table7, 1), Move(Table5, Table7, 1), Move(Table6, Table7, 1),
                          Move(Table0, Table7, 1), SpiderHintData{SpiderHintType::Draw}));
}

TEST(Hints, ARunIsSplitOnlyForALongerOneAndAnEmptiedStockIsNotSuggested) {
  EXPECT_THAT(Rules::MultiStepHint(Board({"7c-5c", "7c 6c"}, kNoCardsLeft, kBlocked)),
              ElementsAre());
  // 5c now ends a run of three. On Tc-6c it would end one of six and on 8c-6c one of four, so both
  // are worth a split and the longer comes first.
  EXPECT_THAT(Rules::MultiStepHint(Board({"7c-5c", "8c-6c", "Tc-6c"}, "", kBlocked)),
              ElementsAre(Move(Table0, Table2, 1), Move(Table0, Table1, 1)));
}

TEST(AutoCollect, NeedsEveryPileToBeOneRunAndNothingLeftToDeal) {
  // The cases that fail each break one condition: a card in the stock, a face-down card, two runs
  // in one pile, and a table with nothing on it.
  EXPECT_TRUE(Rules::CanAutoCollect(EndGame({"Ks-5s", "4s-As"})));
  EXPECT_TRUE(Rules::CanAutoCollect(EndGame({"Ks-5s", "4s-As"}, kNoCardsLeft)));
  EXPECT_FALSE(Rules::CanAutoCollect(EndGame({"Ks-5s", "4s-2s"}, "As")));
  EXPECT_FALSE(Rules::CanAutoCollect(EndGame({"Ks | Qs-5s", "4s-As"})));
  EXPECT_FALSE(Rules::CanAutoCollect(EndGame({"4s-As Ks-5s"})));
  EXPECT_FALSE(Rules::CanAutoCollect(EndGame({})));
}

TEST(AutoCollect, TapsEachKingsChainInTurnAndEveryPileOnce) {
  const auto board = Board({"4s-As", "Ks-9s", "8h-Ah", "8s-5s", "Kh-9h", "Ks-5s", "4s-As"});
  // The king in Table1 takes Table3 and then Table6, the one in Table4 takes Table2, and the one
  // in Table5 takes Table0. Piles headed by a king are not tapped, and the two 4s-As piles serve
  // different kings.
  EXPECT_THAT(Rules::GetAutoCollectClickList(board), ElementsAre(Table3, Table6, Table2, Table0));
}

TEST(MagicWand, StartsInTheTallestPileAndSparesOtherRuns) {
  // Height includes face-down cards, so Table1 with seven cards provides the king, although Table2
  // shows one face up. Qs then comes from under Table3, which leaves the Ks Qs of Table2 whole.
  auto board = Board({"Kh-Jh", "Ks 2d 2d 2d 2d 2d | 3d", "3c 3c 3c 3c | Ks Qs", "Qs | Js-8s"},
                     "7s-As 9c 9c 7s");
  Rules::DeleteCardsAndMoveToFoundationOperation(board, Rules::UseMagicWand(board));

  // Cards taken from the stock leave empty slots, so those that remain keep their places and will
  // go to the same piles. Of the two 7s the later one is used.
  auto expected =
      Board({"Kh-Jh", "2d 2d 2d 2d 2d | 3d", "3c 3c 3c 3c | Ks Qs", ""}, "7s _ _ _ _ _ _ 9c 9c _");
  expected[Foundation] = Pile("Ks-As");
  EXPECT_EQ(board, expected);
}

TEST(MagicWand, TakesAKingFromTheStockLastAndFindsNothingWithoutAWholeRun) {
  // The king heads the list, and the stock is searched because no table pile has one.
  EXPECT_EQ(Rules::UseMagicWand(Board({"Qs-As"}, "Ks _")).at(0), (CardPlace{Stock, 0}));
  EXPECT_THAT(Rules::UseMagicWand(EndGame({})), ElementsAre());
  EXPECT_THAT(Rules::UseMagicWand(Board({"Ks-2s"})), ElementsAre());
}

}  // namespace
}  // namespace vorqa::spider
