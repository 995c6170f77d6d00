/*
 * Plays deals by tapping and dragging, and checks how they end: victory, score, statistics,
 * celebration and result panel. Stored winning lines are replayed step by step where a deal is
 * played from its opening. Where an ending alone matters, the test resumes from a small set of
 * piles, so that automatic collection, the wand or a dead end is a few moves away. The table is
 * compared with the model at the turning points.
 */
#include "drive/lib/protocol.h"
#include "framework/util/time_utils.h"
#include "play/table/table_test.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/tables/panel_res.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace spider;
using namespace std::string_literals;
using ::testing::HasSubstr;

class WholeGames : public TableTest {
 protected:
  /// The stored line that wins the deal on the table.
  static Line WinningLine() {
    // Depends on the level in play, so ask for it after the deal is on the table; a line fetched
    // earlier belongs to the previous deal.
    return WinningLines(Levels().curLevelCfgName).at(Levels().curLevelIndex);
  }
  static bool IsWon() { return SpiderRuleUtility::IsGameVictory(Game().GameCards); }

  void PlayAll(std::span<const LineStep> steps) {
    for (const LineStep& step : steps) {
      // Each step has to count as exactly one move. A refused drag is then reported at its own
      // step, not by a confusing failure further on.
      const int moves = Game().Moves;
      Play(step);
      ASSERT_EQ(Game().Moves, moves + 1) << step.from << ">" << step.to << "x" << step.count;
    }
  }
  void ChooseSuits(int suits) {
    game->Settle();
    for (const auto& button : {"btn_settings"s, fmt::format("btn_suit{}", suits), "btn_yes"s}) {
      game->Press(button);
      game->Wait(0.4);
    }
  }
  void AwaitResult() {
    ASSERT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); }));
    EXPECT_FALSE(IsCelebrating());
  }
};

TEST_F(WholeGames, OneTwoAndFourSuitsAreWonWithTapsAndDrags) {
  StartAndSettle();
  for (const int suits : {1, 2, 4}) {
    SCOPED_TRACE(suits);
    // The first deal already has one suit.
    if (suits > 1) ChooseSuits(suits);
    ExpectScreenIsModel();
    EXPECT_EQ(Game().GameCards, Opening(Levels().GetCurLevelArry()));
    // A failed assertion in PlayAll leaves just PlayAll; the macro ends the test too.
    ASSERT_NO_FATAL_FAILURE(PlayAll(WinningLine()));
    ExpectScreenIsModel();
    EXPECT_EQ(Game().Score, 8 * 100 + 44 * 10);
    ASSERT_TRUE(game->WaitUntil(IsCelebrating, 2));
    AwaitResult();
    // Counted per number of suits, so each stays at one although the loop plays three games.
    EXPECT_EQ(Hall().GetStatistics(suits).GamesWon, 1);
    EXPECT_EQ(Hall().GetStatistics(suits).GamesPlayed, 1);

    game->Wait(1);
    if (CanPress("btn_close")) game->Press("btn_close");  // the journey announces itself
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress("btn_ok"); }));
    game->Press("btn_ok");
  }
}

TEST_F(WholeGames, AutomaticCollectionFinishesAGameOnceItIsOffered) {
  StartAndSettle();
  for (const LineStep& step : WinningLine()) {
    if (SpiderRuleUtility::CanAutoCollect(Game().GameCards)) break;
    ASSERT_FALSE(CanPress("btn_auto"));
    Play(step);
  }
  // The loop would also end when the line runs out, with the game won. This makes sure that the
  // button still has something to collect.
  ASSERT_FALSE(IsWon());
  game->Wait(0.5);
  game->Press("btn_auto");
  ExpectScreenIsModel();
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(Levels().curLevelStatisticData.magicwand, 0);
  AwaitResult();
}

TEST_F(WholeGames, AutomaticCollectionUsesTheWandWhenALaterMoveHasSpoiltIt) {
  Resume(EndGame({"Ks-8s", "7s-As", "Kh-8h", "7h-Ah"}));
  // Piles count from Table0, so 7s to As move from Table1 onto the 8h of Table2. The hearts run is
  // now covered by spades.
  DragCards(Table1, Table2, 7);
  game->Settle();
  game->Press("btn_auto");
  ExpectScreenIsModel();
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(Levels().curLevelStatisticData.magicwand, 2) << "once begun, the wand takes every run";
}

TEST_F(WholeGames, TheWandLeadsOutOfADeadEndAndTheClockRunsAgain) {
  Resume(EndGame({"Qs 4s | Ks", "Qs 4s | Ks", "Ts 3s | Js", "Ts 3s | Js", "8s 2s | 9s",
                  "8s 2s | 9s", "6s As | 7s", "As 5s | 7s", "5s", "6s"}));
  // The last useful moves.
  Play({Table8, Table9, 1});
  // The 5s has just gone onto the 6s of Table9. Both go onto the 7s of Table6, then the 7s and 5s
  // of Table7 fill the two empty piles, leaving K, K, J, J, 9, 9, 5, A, 7 and 5 on top.
  Play({Table9, Table6, 2});
  Play({Table7, Table8, 1});
  Play({Table7, Table9, 1});
  const auto timeOfDeadEnd = Game().TimeCount.Value();
  game->Wait(3);
  EXPECT_EQ(Game().TimeCount, timeOfDeadEnd);

  game->Press("btn_close");
  game->Wait(0.5);
  game->Press("btn_hint");
  game->Wait(0.5);
  game->Press("btn_wand");
  ExpectScreenIsModel();
  // The piles held two spades of each rank, so one run has been completed and one is left.
  EXPECT_EQ(Game().GameCards[Foundation].GetUpCount(), 7 * RankSize);
  EXPECT_FALSE(IsShowing(PanelRes::GAME_LOSE_PANEL));
  EXPECT_GE(Game().TimeCount, timeOfDeadEnd + 3);
  EXPECT_EQ(Levels().curLevelStatisticData.deadend, 1);
}

TEST_F(WholeGames, ADailyGameIsResumedAfterARestartAndWonAsADailyGame) {
  StartAndSettle();
  const DateTime day = DateUtils::MakeDate(2024, 3, 12);
  SendEvent(DailyChallengeEvent{day});
  game->Settle();
  const Line line = WinningLine();
  const std::span steps(line);
  PlayAll(steps.first(40));
  const std::string before = drive::Answer(*game, "state");
  // Compares the state from the piles onward. If the text is not found, substr throws, so a
  // changed layout cannot pass unnoticed.
  const std::string piles = before.substr(before.find(R"("piles":{"Table0":{"x":36,"y":361,)"));

  StartAndSettle();
  EXPECT_THAT(drive::Answer(*game, "state"), HasSubstr(piles));
  EXPECT_EQ(Game().Moves, 40);
  ExpectScreenIsModel();
  PlayAll(steps.subspan(40));
  // The second half was played after the restart, so the day must have been stored with the deal.
  EXPECT_TRUE(Hall().SpiderDailyChallenge.contains(DayKey(day)));
}

TEST_F(WholeGames, AfterAWinATouchSkipsToTheResultAndNothingElsePlaysOn) {
  for (const double patience : {0.1, 6.0}) {  // during the last collect, and the celebration
    Resume(EndGame({"Ks-2s", "As"}));
    const int wins = Hall().GetPlayerTotalWinCount();
    ChooseFlight(table::CARD_COLLECT_ANI_TYPE::gun);
    // The ace completes the run, so this single tap wins.
    TapCard(Table1);
    game->Wait(patience);
    game->PressKey(Key::Z);
    game->Tap({360, 900});
    EXPECT_TRUE(IsShowing(PanelRes::GAME_RESULT));
    SendEvent<CloseGameLosePanel>();  // any dialog that lets the clock go on
    game->Wait(2);
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(Game().TimeCount, 0);
    EXPECT_EQ(Hall().GetPlayerTotalWinCount(), wins + 1);

    SendEvent<NewDealGameEvent>();
    ExpectScreenIsModel();
    // Leaves time for a celebration left over from the won game to show up on the new deal.
    game->Wait(8);
    EXPECT_FALSE(IsCelebrating());
  }
}

}  // namespace
}  // namespace vorqa::test
