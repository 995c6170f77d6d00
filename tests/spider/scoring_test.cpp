/*
 * Checks the score, the game clock, the statistics of each suit count and the milestones reported
 * from them. A helper plays a known winning line with the clock set beforehand, so the expected
 * numbers can be worked out exactly. The running score and the final one differ: a time bonus is
 * added for the statistics and the result panel, while the score in the game model stays as
 * played. Two tests put an empty dialog in place of a real panel.
 */
#include "engine/storage/preferences.h"
#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/ui/ui_kit.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "shell/records/result_data.h"
#include "shell/tables/panel_res.h"
#include "spider_test.h"

namespace vorqa::spider {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::SizeIs;

/// Every face-down card of the opening is turned up once, and eight runs are collected.
constexpr int kWinningScore = 44 * 10 + 8 * 100;

/// Stands in for a dialog, to see what it is opened with.
class BlankDialog final : public UIPanel {};
// The template below names the component in its JSON, so it must be registered under that name.
REGISTER_COMPONENT(BlankDialog);

// Puts the template in the asset cache under the panel's path, which lets the panel open without
// its real asset. Call it before the command that opens the panel.
void AddBlankDialog(const std::string& path) {
  AssetBundleManager::Instance().AddAssetCache(
      path, std::make_shared<Template>(path, R"({"BlankDialog": {}})"));
}

/// Tests of the score, the clock and the record of a game.
class Scoring : public SpiderTest {
 protected:
  /// Wins the current deal and answers the number of moves.
  int WinIn(int seconds) {
    const Line line = CurrentLine();
    // Writes the elapsed time directly instead of waiting for it. This has to come before the
    // winning move, which reads it for the bonus.
    GetPreferences().SetFloat("SpiderGameTime", seconds);
    Play(line);
    return std::ssize(line);
  }

  void Abandon(ENUM_GAME_FAILED_TYPE why = ENUM_GAME_FAILED_TYPE::NewDeal) {
    SendCommand<SavePlayerDataCommand>(false, false, why);
  }

  bool Reported(const std::string& milestone) const {
    return log.Contains("Attribution event: " + milestone);
  }
};

TEST_F(Scoring, AWinOfEachSuitCountIsScoredReportedAndRecorded) {
  const struct {
    // The bonuses fit 250000 / seconds, rounded down: 900 seconds give 277. Twenty seconds would
    // give 12500, but no more than 10000 is granted.
    int suits, seconds, bonus;
  } games[] = {{1, 20, 10000}, {2, 100, 2500}, {4, 900, 277}};
  const EventRecorder<shell::SpiderEndLevelEvent> reports;
  for (const auto [suits, seconds, bonus] : games) {
    ChooseSuits(suits);
    Deal(DealType::NEW);
    const int moves = WinIn(seconds);
    EXPECT_EQ(Game().Score, kWinningScore);
    EXPECT_EQ(Game().Moves, moves);
    // In order: games won, share won, games played, then best, average and total time, the same
    // three for moves, and the highest score. After one win each group holds a single value. Every
    // suit count has its own record.
    EXPECT_THAT(Hall().GetStatistics(suits), FieldsAre(1, 1, 1, seconds, seconds, seconds, moves,
                                                       moves, moves, kWinningScore + bonus));
    ASSERT_THAT(reports, SizeIs(victories));
    EXPECT_THAT(reports.back(), FieldsAre(victories - 1, Levels().GetCurLevelArry(), kWinningScore,
                                          moves, moves, seconds, 1, 1, 1, 1, testing::_, 0));
  }
  EXPECT_EQ(victories, 3);
  EXPECT_TRUE(Reported("FirstDayLevel2") && Reported("FirstDayWinLevel2"));
  // Three games were won, one short of this milestone.
  EXPECT_FALSE(Reported("FirstDayWinLevel4"));
}

TEST_F(Scoring, StatisticsAddUpOverWinsAndLosses) {
  Deal(DealType::FIEXD);
  const int first = WinIn(100);
  EXPECT_EQ(GetPreferences().GetInt("IsHighestScore"), 1);
  Deal(DealType::FIEXD);
  // Three calls, but the total below rises by just two lost games: with the two wins that makes 4
  // played and a share of 0.5.
  Abandon(ENUM_GAME_FAILED_TYPE::Restart);
  Abandon();
  Abandon();
  const int second = WinIn(250);
  // The default of -1 tells a stored 0 from a value never written. The second win took longer, so
  // its bonus of 1000 falls short of the first one's 2500.
  EXPECT_EQ(GetPreferences().GetInt("IsHighestScore", -1), 0);
  EXPECT_EQ(GetPreferences().GetFloat("VictoryScore"), kWinningScore + 1000);

  // Reloads the model, so the figures below come from storage and not from memory.
  Restart();
  EXPECT_THAT(Hall().GetStatistics(1),
              FieldsAre(2, 0.5f, 4, 100, 175, 350, std::min(first, second), (first + second) / 2,
                        first + second, kWinningScore + 2500));
}

TEST_F(Scoring, AGameCountsForItsOwnSuitsWhateverTheSettingHasBecome) {
  ChooseSuits(2);
  Deal(DealType::NEW);
  ChooseSuits(4);
  // Replays the two-suit deal although the setting now says four; the loss and the later win both
  // belong to two suits.
  Deal(DealType::RESTART);
  Abandon();
  ASSERT_TRUE(RestartAndResume());
  WinIn(100);
  EXPECT_EQ(Hall().GetStatistics(2).GamesPlayed, 2);
  EXPECT_EQ(Hall().GetStatistics(4).GamesPlayed, 0);
}

TEST_F(Scoring, TheResultPanelGetsTheFinalScore) {
  AddBlankDialog(shell::PanelRes::GAME_RESULT);
  Deal(DealType::FIEXD);
  const int moves = WinIn(125);
  SendCommand<ShowResultLayerCommand>(false, true);
  const UIPanel* panel = UIKit::GetPanel(shell::PanelRes::GAME_RESULT);
  ASSERT_TRUE(panel);
  const auto* result = panel->Info().Data.As<shell::GameResultData>();
  EXPECT_EQ(result->UseTime, "02:05");
  EXPECT_EQ(result->Moves, moves);
  // The bonus for 125 seconds is 2000, and it is included here.
  EXPECT_EQ(result->Score, kWinningScore + 2000);
  EXPECT_TRUE(result->isBest && result->isPushMap && !result->IsDaily);
}

TEST_F(Scoring, RateUsIsOfferedAtTheFifthAndEveryTenthWinUntilItIsTaken) {
  AddBlankDialog(shell::PanelRes::GAME_APPRECIATE);
  std::vector<int> offeredAt;
  for (int wins = 1; wins <= 30; ++wins) {
    Hall().SetStatistics(2, {.GamesWon = wins});
    GetModel<shell::UserModel>()->OpenRateUs.SetValue(wins > 20);
    SendCommand<CheckOpenRateUsCommand>();
    // Reads the flag and clears it in one step, so an offer is not counted again at the next win.
    // 30 would be due as well, but by then the offer has been taken.
    if (std::exchange(Hall().ShowRateUs, false)) offeredAt.push_back(wins);
  }
  EXPECT_THAT(offeredAt, ElementsAre(5, 10, 20));
  EXPECT_TRUE(UIKit::GetPanel(shell::PanelRes::GAME_APPRECIATE));
}

TEST_F(Scoring, ADelayedScoreIsSavedAtOnceAndTheScoreNeverFallsBelowZero) {
  const EventRecorder<DelayChangeScoreEvent> delayed;
  SendCommand<ChangeScoreCommand>(false, false, 0.5f);
  SendCommand<ChangeScoreCommand>(false, false, 0.5f);
  // Each event carries the total to be shown later. The second says 20 while the visible score is
  // still 0, so the pending points must be kept apart from it.
  EXPECT_THAT(delayed, ElementsAre(FieldsAre(0.5f, 10), FieldsAre(0.5f, 20)));
  EXPECT_EQ(Game().Score, 0);
  SendCommand<OnlyChangeScore>(20);
  EXPECT_EQ(Game().Score, 20);
  // Takes back a collected run, worth 100, from a score of 20; the result stops at zero.
  SendCommand<ChangeScoreCommand>(true, true);
  EXPECT_EQ(Game().Score, 0);
}

TEST_F(Scoring, TheClockCountsEachSecondOfPlayOnce) {
  const EventRecorder<shell::GameTimerStartEvent> starts;
  SendCommand<ContinueCorePlayTimerCommand>();
  SendCommand<StartCorePlayTimerCommand>();
  SendCommand<StartCorePlayTimerCommand>();
  RunSeconds(2.5);
  SendCommand<PauseCorePlayTimerCommand>();
  RunSeconds(3);
  SendCommand<ContinueCorePlayTimerCommand>();
  RunSeconds(1.5);
  // 2.5 seconds give 2 and 1.5 give 1. The second start must not add a second count.
  EXPECT_EQ(Game().TimeCount, 3);
  EXPECT_EQ(Hall().firstDayPlayedTime, 3);
  // Four calls ask the clock to run, but just two of them announce it.
  EXPECT_THAT(starts, ElementsAre(FieldsAre(true), FieldsAre(false)));

  Deal(DealType::NEW);
  RunSeconds(2);
  // A new deal sets the clock back to zero, and it waits there for the player's first action.
  EXPECT_EQ(Game().TimeCount, 0);
}

TEST_F(Scoring, PlayTimeMilestonesBelongToTheFirstDay) {
  // One second short of twenty minutes, so the next tick reaches the milestone.
  Hall().firstDayPlayedTime = 1199;
  SendCommand<StartCorePlayTimerCommand>();
  RunSeconds(1.5);
  EXPECT_TRUE(Reported("FirstDayDuration20"));

  *options.now += std::chrono::days(2);
  // The date has moved on by two days. The restart lets the game notice, after which neither play
  // time nor a second deal counts towards the first day.
  Restart();
  Deal(DealType::NEW);
  Deal(DealType::NEW);
  Tap(Stock);
  RunSeconds(1.5);
  EXPECT_EQ(Hall().firstDayPlayedTime, 1200);
  EXPECT_FALSE(Reported("FirstDayLevel2"));
}

}  // namespace
}  // namespace vorqa::spider
