/*
 * Plays the game through its commands and checks the board, the score, the undo list and the
 * events sent to the table. A test lays a board or takes a deal, acts with Drag, Tap or Undo, and
 * compares the whole pile map afterwards. The recorders catch events from the point where they are
 * created, so they stand before the actions they watch. The Undoing tests also add records by hand
 * to reach states that normal play would not leave.
 */
#include "engine/storage/preferences.h"
#include "shell/events/web_events.h"
#include "spider/board/deck.h"
#include "spider_test.h"

namespace vorqa::spider {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Moves = SpiderTest;
using Undoing = SpiderTest;

TEST_F(Moves, TheOpeningDealFollowsTheDealStringAndScoresNothing) {
  Deal(DealType::FIEXD);
  const std::string deal = ShippedDeals("fixedLevels")[0];
  EXPECT_EQ(Piles(), Opening(deal));
  EXPECT_EQ(Game().Score, 0);

  Tap(Stock);
  // The opening uses up characters 0 to 53, so the first ten cards from the stock are 54 to 63,
  // one for each table pile from left to right.
  EXPECT_EQ(Piles()[Table0].up.back(), GetCardIdByChar(deal[54]));
  EXPECT_EQ(Piles()[Table9].up.back(), GetCardIdByChar(deal[63]));
  EXPECT_EQ(Game().Moves, 1);
}

TEST_F(Moves, ATapMovesOrShakesAndARefusedDragChangesNothing) {
  const auto board = Board({"9c | Kd 5c 4c", "6h", "7h"}, "", "Kd");
  Lay(board);
  const EventRecorder<ResetMoveCardsEvent> refused;
  const EventRecorder<CardsShakeEvent> shaken;
  const EventRecorder<MoveCardsEvent> moved;
  const EventRecorder<SpiderReSetHintEvent> hints;
  // 5c does not fit on 7h. The next command names a pile that would take it, but claims three
  // cards where 5c heads just two.
  Drag(Table0, Table2, 2);
  SendCommand<MoveCardsCommand>(Table0, Table1, CardHandle{Card("5c")}, 3, MOVE_CARDS_TYPE_DRAG);
  Tap(Table0);
  // A click on the foundation is dropped without a shake, which is why one shake is expected below
  // and not two.
  SendCommand<ClickCardCommand>(Foundation, 0, CardHandle{Card("5c")}, 1);
  EXPECT_THAT(refused, SizeIs(2));
  ASSERT_THAT(shaken, SizeIs(1));
  // Counted among the face-up cards: Kd is 0, 5c is 1 and 4c is 2. The face-down 9c is left out.
  EXPECT_EQ(shaken[0].Index, 2);
  EXPECT_EQ(Piles(), board);
  EXPECT_EQ(Game().Moves, 0);
  EXPECT_THAT(Game().opList, IsEmpty());

  Tap(Table0, 2);
  EXPECT_THAT(moved, ElementsAre(FieldsAre(Table0, Table1, 2, MOVE_CARDS_TYPE_CLICK)));
  EXPECT_THAT(hints, SizeIs(1));
}

TEST_F(Moves, TheTableIsToldOfMovableCardsDeadEndsAndAutomaticCollection) {
  const EventRecorder<CardCheckLightOrDarkEvent> lights;
  const EventRecorder<shell::OpenNoSolutionPanelEvent> lost;
  const EventRecorder<shell::ShowAutoCollectEvent> offered;
  Lay(Board({"9c | Kd 5c", "6h"}, "", "Kd"));
  // Here the index counts the whole pile, so 1 is Kd, which a card of another suit covers, and 2
  // is the free 5c.
  for (const int index : {1, 2})
    SendCommand<CheckCardLightOrDarkCommand>(Table0, index, CardHandle());
  EXPECT_FALSE(lights.at(0).isLight);
  EXPECT_TRUE(lights.at(1).isLight);
  // 5c goes onto 6h, after which no move lengthens a run, the stock is empty and no pile is free,
  // so the loss is announced.
  Tap(Table0);

  Lay(EndGame({"Ks-5s As", "4s-2s"}));
  // Moving the ace off leaves each pile a single run, and that brings the offer to collect.
  Drag(Table0, Table2, 1);
  EXPECT_THAT(lost, SizeIs(1));
  EXPECT_THAT(offered, SizeIs(1));
  // The list is worked out once, before the first tap, while the number of cards is read again for
  // each pile, since earlier taps may have changed it.
  for (const auto pile : Rules::GetAutoCollectClickList(Piles()))
    Tap(pile, Piles()[pile].GetUpCount());
  EXPECT_EQ(victories, 1);
}

TEST_F(Moves, OnlyTheFirstFixedDealReportsOperationsAndNeverACollect) {
  const EventRecorder<shell::WebPostReportEvent> reports;
  for (int deal = 0; deal < 2; ++deal) {
    Deal(DealType::FIEXD);
    Lay(Board({"Ks-3s", "2s As"}, "9c 9d"));
    // This completes the run from king to ace and so sets off a collect, which must not show up
    // among the reports.
    Drag(Table1, Table0, 2);
    Undo();
    Tap(Stock);
    Undo();
  }
  std::vector<std::string> texts;
  for (const auto& report : reports) texts.push_back(report.value);
  // An undo names the two piles the other way round. A stock deal gives Table0 for both ends and
  // the number of cards dealt, here 2, and its undo reports 0. The second fixed deal adds nothing.
  EXPECT_THAT(texts, ElementsAre(R"("OPERATION_TYPE_MOVE_CARD" "Table1" "Table0" "2")",
                                 R"("OPERATION_TYPE_UNDO" "Table0" "Table1" "2")",
                                 R"("OPERATION_TYPE_CLICK_DEAL_CARD" "Table0" "Table0" "2")",
                                 R"("OPERATION_TYPE_UNDO" "Table0" "Table0" "0")"));
}

TEST_F(Moves, TheWandNamesItsCardsAsTheTableShowsThemAndEndsUndo) {
  Lay(Board({"9c | Ks-3s", "4c", "5c"}, "_ 9d _ As 2s _ _ _ _ _"));
  // Puts one record in the undo list, so that the empty list checked below is the wand's doing.
  Drag(Table1, Table2, 1);
  const EventRecorder<MagicWandEvent> wands;
  SendCommand<SpiderUseMagicWandCommand>();
  ASSERT_THAT(wands, SizeIs(1));
  EXPECT_THAT(wands[0].magicWandData.at(Table0), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  // The table does not show empty slots, so 9d, As and 2s count as 0, 1 and 2. The run is listed
  // downwards, hence 2s before As, although their slots are 4 and 3.
  EXPECT_THAT(wands[0].magicWandData.at(Stock), ElementsAre(2, 1));
  EXPECT_THAT(Game().opList, IsEmpty());
  EXPECT_EQ(Levels().curLevelStatisticData.magicwand, 1);

  SendCommand<SpiderUseMagicWandCommand>();
  EXPECT_TRUE(log.Contains("Use Magic Wand Error!!!"));
  // The drag and the first wand count; the failed wand does not.
  EXPECT_EQ(Game().Moves, 2);
}

TEST_F(Moves, RandomPlayWithUndoAndTheWandKeepsAWholeDeck) {
  // A fixed seed makes a failing game repeatable, and the messages name the game and step.
  Random random(7);
  for (int game = 0; game < 30; ++game) {
    // The remainder is taken before the shift, giving 1, 2 and 4 suits in turn.
    ChooseSuits(1 << game % 3);
    Deal(DealType::RANDOM);
    for (int step = 0; step < 300 && !Rules::IsGameVictory(Piles()); ++step) {
      const auto hints = Rules::MultiStepHint(Piles());
      const int roll = random.Int(0, 100);
      // Of the rolls 0 to 99, two go to the wand and 23 to undo. The wand also steps in when no
      // hint is left, so play can go on.
      if (roll < 2 || hints.empty()) {
        SendCommand<SpiderUseMagicWandCommand>();
      } else if (roll < 25) {
        Undo();
      } else if (const auto hint = hints[random.Int(0, std::ssize(hints))];
                 hint.Type == SpiderHintType::Draw) {
        Tap(Stock);
      } else {
        const int before = Game().Moves;
        Drag(hint.From, hint.To, hint.Count);
        ASSERT_EQ(Game().Moves, before + 1) << "a hint was refused";
      }
      ASSERT_TRUE(IsWholeDeck(CardsOf(Piles()))) << game << ' ' << step;
      // Dealing removes stock slots ten at a time, so a remainder would put later cards on the
      // wrong piles.
      ASSERT_EQ(Piles()[Stock].down.size() % kTablePiles, 0);
    }
  }
  EXPECT_GT(victories, 0);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Undoing, WalksAPlayedGameBackToItsOpening) {
  ChooseSuits(4);
  Deal(DealType::NEW);
  Line line = CurrentLine();
  // Leaves out the winning step, so the game is still open when the undoing starts.
  line.pop_back();
  std::vector<std::pair<PileMap, int>> history;
  for (const LineStep& step : line) {
    // Taken before each step, because that is the state its undo has to bring back.
    history.emplace_back(Piles(), Game().Score);
    Play({step});
  }
  for (; !history.empty(); history.pop_back()) {
    Undo();
    ASSERT_EQ(Piles(), history.back().first);
    ASSERT_EQ(Game().Score, history.back().second);
  }
  EXPECT_THAT(Game().opList, IsEmpty());
  // An undo counts as a move too, so the way back doubles the number.
  EXPECT_EQ(Game().Moves, 2 * std::ssize(line));
}

TEST_F(Undoing, AShortStockDealGoesBackWithItsEmptySlotsFirst) {
  Lay(Board({}, "Ts-As _ 3c _ _ 2c _ _ Ac _ _", "Kd"));
  Tap(Stock);
  const PileMap dealt = Piles();
  EXPECT_EQ(dealt, Board({"Kd Ac", "Kd 2c", "Kd 3c"}, "Ts-As", "Kd"));

  const EventRecorder<MoveCardsEvent> moves;
  Undo();
  // Cards are dealt from the end of the stock. Ac was dealt first and so goes back last, with the
  // seven empty slots ahead of the three cards, and the next deal gives the same table.
  EXPECT_EQ(Piles(), Board({}, "Ts-As _ _ _ _ _ _ _ 3c-Ac", "Kd"));
  ASSERT_THAT(moves, SizeIs(3));
  EXPECT_THAT(moves[0], FieldsAre(Table2, Stock, 1, MOVE_CARDS_TYPE_UNDO));
  Tap(Stock);
  EXPECT_EQ(Piles(), dealt);
}

TEST_F(Undoing, AMoveOfThirteenCardsIsNotTakenForACollect) {
  Lay(Board({"9c Ks-As", "4c", "5c"}));
  Drag(Table1, Table2, 1);
  const PileMap before = Piles();
  // Moves and records the run by hand, since a normal drag of a full run could be collected on
  // arrival.
  Rules::MoveCardsOperation(Piles(), Table0, Table3, RankSize);
  SendCommand<SaveOperationCommand>(Table0, Table3, RankSize, OPERATION_TYPE_MOVE_CARD);
  SendCommand<ChangeScoreCommand>(true, false);
  Undo();
  EXPECT_EQ(Piles(), before);
  // The 100 points were added separately above. Had the undo taken thirteen cards for a collect,
  // it would have removed them.
  EXPECT_EQ(Game().Score, 100);
}

TEST_F(Undoing, LeavesARunThatTheWandBroughtTogetherCollected) {
  Lay(Board({"Ks-8s Kh 7s-As", "Qh-Ah", "5c"}));
  SendCommand<SpiderUseMagicWandCommand>();
  // Taking the hearts away leaves Ks-8s and 7s-As touching.
  ASSERT_EQ(Piles()[Table0], Pile("Ks-As"));
  SendCommand<CheckCollectCardsCommand>(Table0);
  Undo();
  EXPECT_EQ(Piles()[Foundation], Pile("Kh-Ah Ks-As"));
}

TEST_F(Undoing, NeverOverfillsTheStock) {
  PileMap board = Opening(ShippedDeals(kFixedLevels).at(0));
  // Gives each table pile another face-up card, so the piles could spare one each and the full
  // stock is the reason to refuse.
  for (const auto type : kTables) board[type].FlipDownLastCardToUp();
  Lay(board);
  Game().AddOp({Table0, Table0, kTablePiles, OPERATION_TYPE_CLICK_DEAL_CARD});
  Undo();
  EXPECT_EQ(Piles(), board);
}

TEST_F(Undoing, ARecordThatDoesNotFitEmptiesTheListAndMovesNothing) {
  const auto board = EndGame({"Ks | Qs-5s", "4s-As"});
  // An undo carries cards from the second pile back to the first. Table1 holds four cards, so a
  // count of 5 cannot be met; a deal of 3 would need a card from the empty Table2, and 11 is more
  // than there are table piles.
  const SpiderOperationData misfits[] = {{Table0, Table1, 5},
                                         {Table0, Table1, 0},
                                         {Table0, Table0, 1},
                                         {Stock, Table1, 1},
                                         {Table0, SpiderPilesType(40), 1},
                                         {Table0, Foundation, 4},
                                         {Table0, Table1, 1, OPERATION_TYPE_MOVE_CARD, true},
                                         {Table0, Table0, 3, OPERATION_TYPE_CLICK_DEAL_CARD},
                                         {Table0, Table0, 11, OPERATION_TYPE_CLICK_DEAL_CARD},
                                         {Table0, Table1, 1, OPERATION_TYPE_UNDO}};
  const EventRecorder<MoveCardsEvent> moves;
  for (const auto& misfit : misfits) {
    Lay(board);
    // This older record would fit, yet it has to go as well, because the list is emptied as a
    // whole.
    Game().AddOp({Table2, Table1, 1});
    Game().AddOp(misfit);
    Undo();
    EXPECT_EQ(Piles(), board) << &misfit - misfits;
    EXPECT_EQ(GetPreferences().GetString("SpiderOpList"), "[]") << &misfit - misfits;
  }
  EXPECT_THAT(moves, IsEmpty());
}

}  // namespace
}  // namespace vorqa::spider
