/*
 * Checks which deal the player gets and what becomes of the level files behind it. Most tests ask
 * for a deal through commands, then read the level model for the file and index chosen. Progress
 * is kept in stored preferences, so several tests restart halfway to show that a choice survives.
 * The rest feed in damaged, shortened or replaced level files and compare the piles that result.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "shell/events/theme_events.h"
#include "shell/events/web_events.h"
#include "shell/storage/config_utillity.h"
#include "spider_test.h"

namespace vorqa::spider {
namespace {

using namespace test;
using ::testing::SizeIs;

/// Tests of which deal is dealt.
class LevelChoice : public SpiderTest {
 protected:
  /// A level file with some of the four-suit random deals.
  static std::string FileOf(int count) {
    // Taking real deals keeps the file valid, so a test that wants a bad one must spoil it itself.
    auto deals = ShippedDeals("fourSuitRandomLevels");
    deals.resize(count);
    return JsonUtils::ToJson(shell::LevelConfig{"2.0.0", deals});
  }

  // Asks for a type first and deals what it gets, because the wanted type can be overruled: RANDOM
  // still yields guide deals while some are left.
  std::string DealNext(DealType wanted = DealType::NEW) {
    Deal(Levels().ChooseDealType(Hall().curSpiderSuitCount(), wanted));
    return Levels().curLevelCfgName;
  }
};

TEST_F(LevelChoice, FixedDealsComeInOrderThenEachGuideDealOnceThenTheRest) {
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(DealNext(), "fixedLevels");
    EXPECT_EQ(Levels().curLevelIndex, i);
  }
  std::set<std::string> guides;
  for (int i = 0; i < 10; ++i) {
    // The restart falls among the guide deals; if the record of those already seen were lost, one
    // would repeat and the set would hold fewer than ten.
    if (i == 7) Restart();
    ASSERT_EQ(DealNext(DealType::RANDOM), "oneSuitGuideLevels");
    guides.insert(Levels().GetCurLevelArry());
  }
  EXPECT_THAT(guides, SizeIs(10));
  EXPECT_EQ(DealNext(), "oneSuitNewDealLevels");
  EXPECT_EQ(DealNext(DealType::RANDOM), "oneSuitRandomLevels");
  ChooseSuits(2);
  EXPECT_EQ(DealNext(), "twoSuitGuideLevels");
  ChooseSuits(4);
  EXPECT_EQ(DealNext(), "fourSuitNewDealLevels");
  // 5 fixed, 10 guide and 4 later deals make 19 over both launches. PlayLevels starts again with
  // the restart: 3 guide deals and the same 4 make 7.
  EXPECT_EQ(Levels().TotalLevels, 19);
  EXPECT_EQ(Levels().PlayLevels, 7);
}

TEST_F(LevelChoice, ADailyDealIsNumberedByItsDistanceFromTheFirstDay) {
  SendCommand<UpdateLevelCommands>("oneSuitDailyLevels", FileOf(7));
  // The days lie 20 apart, ten on each side of their midpoint, and 10 mod 7 is 3. The extra 13
  // hours must not push a deal into the next day.
  for (const auto day : {DateUtils::MakeDate(2022, 1, 11), DateUtils::MakeDate(2021, 12, 22)}) {
    Deal(DealType::DAILY, day + std::chrono::hours(13));
    EXPECT_EQ(Levels().curLevelIndex, 3);
  }
}

TEST_F(LevelChoice, ADailyWinAfterARestartMarksTheDayThatWasPlayed) {
  const DateTime day = DateUtils::MakeDate(2023, 11, 5);
  Deal(DealType::DAILY, day);
  EXPECT_EQ(Levels().curLevelStatisticData.mode, int(EntryType::DAILY_DEAL_FRESH));
  ASSERT_TRUE(RestartAndResume());
  Play(CurrentLine());
  // The key joins year, month and day without padding.
  EXPECT_TRUE(Hall().SpiderDailyChallenge.contains("2023115"));

  const EventRecorder<shell::SpiderEnterLevelEvent> entries;
  Deal(DealType::DAILY, day);
  EXPECT_EQ(entries.at(0).mode, int(EntryType::DAILY_DEAL_AGAIN));
}

TEST_F(LevelChoice, AnInvalidDownloadNeverReplacesALevelFile) {
  std::string wrongCard = FileOf(2);
  // The search starts at 30 to get past the version number, whose zeros would otherwise be hit.
  // Swapping one card for another leaves a deal that is no longer eight whole runs.
  wrongCard[wrongCard.find('0', 30)] = '1';
  const auto count = [] { return Levels().GetLevelCfgByFileName("fixedLevels").data.size(); };
  // Sends the text down both routes, the direct update and a saved file read back at
  // initialisation, and requires them to agree.
  const auto download = [&](const std::string& text) {
    SendCommand<UpdateLevelCommands>("fixedLevels", text);
    const auto atOnce = count();
    GetUtility<shell::ConfigUtillity>()->SaveConfig("fixedLevels", text);
    SendCommand<SpiderInitLevelCommands>("fixedLevels");
    EXPECT_EQ(count(), atOnce);
    return atOnce;
  };
  for (const std::string& text : {std::string("<html>"), FileOf(0), wrongCard})
    EXPECT_EQ(download(text), 5) << text;
  EXPECT_EQ(download(FileOf(2)), 2);
}

TEST_F(LevelChoice, AFileThatShrankNeitherChangesAReplayNorIsReadPastItsEnd) {
  for (int i = 0; i < 4; ++i) Deal(DealType::FIEXD);
  const PileMap fourth = Piles();
  Restart();
  SendCommand<UpdateLevelCommands>("fixedLevels", FileOf(1));
  Deal(DealType::RESTART);
  EXPECT_EQ(Piles(), fourth);
  // Four fixed deals and the replay: a replay counts as well.
  EXPECT_EQ(Levels().TotalLevels, 5);
  Deal(DealType::FIEXD);
  EXPECT_EQ(Piles(), Opening(ShippedDeals("fourSuitRandomLevels")[0]));
}

TEST_F(LevelChoice, AReplayOfADamagedDealStringBecomesANewDeal) {
  // Stored before the restart, so that the reloaded game finds the short string.
  GetPreferences().SetString("SpiderCurLevelArry", "QRS");
  Restart();
  Deal(DealType::RESTART);
  EXPECT_EQ(Levels().curLevelCfgName, "oneSuitNewDealLevels");
}

TEST_F(LevelChoice, TheNormalBackgroundReturnsOnceAfterAJourneyDeal) {
  const EventRecorder<shell::MainBgUpdate> updates;
  GetNormalLevelCommands journey(DealType::NEW, EntryType::PUSH_MAP_PLAY);
  journey.isPushMap = true;
  SendCommand(journey);
  EXPECT_TRUE(Game().IsPushMapLevel());
  EXPECT_THAT(updates, SizeIs(0));
  Deal(DealType::NEW);
  Deal(DealType::NEW);
  EXPECT_THAT(updates, SizeIs(1));
}

}  // namespace
}  // namespace vorqa::spider
