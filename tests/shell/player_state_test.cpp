/*
 * Checks which parts of the player's state outlast a launch and how they are stored. The tests
 * change state through commands, models or raw preferences, then usually restart, so that a
 * correct value afterwards must have come from storage. The preference keys are spelled out
 * because saved data is found by them: a renamed key would lose what players already have.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "shell/commands/player_commands.h"
#include "shell/commands/player_queries.h"
#include "shell/commands/setting_commands.h"
#include "shell/commands/statistics_commands.h"
#include "shell/events/menu_events.h"
#include "shell/models/config_model.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;
using ::testing::ElementsAre;

class PlayerStateTest : public GameTest {
 protected:
  static Preferences& Stored() { return GetPreferences(); }
};

TEST_F(PlayerStateTest, TheFirstLaunchSetsWhatLaterOnesKeep) {
  EXPECT_EQ(SendQuery<GetPlayerLunchCountQuery>(), 1);
  EXPECT_THAT(User().AdRewardUnlockBg, ElementsAre(57));
  EXPECT_EQ(Hall().curSpiderSuitCount(), 1);
  EXPECT_TRUE(Hall().IsSpiderFirstGame());
  const std::string deviceId = User().DeviceId;
  const int plan = User().DevicePlan;
  const float firstLaunch = User().FirstLaunchTime;
  EXPECT_EQ(Stored().GetString("DeviceId", "none"), deviceId);
  // The parity of the last character's code picks the plan: '8' is 56 and gives 1, '7' is 55 and
  // gives 2.
  EXPECT_EQ(plan, deviceId.back() % 2 + 1);
  EXPECT_TRUE(User().AddAdRewardBg(60));
  // The first launch has already unlocked 57, so adding it again reports false and the stored list
  // holds it once.
  EXPECT_FALSE(User().AddAdRewardBg(57));

  // Another seed would produce another id, so an equal one after the restart was read back and not
  // generated again.
  options.seed = 4242;
  *options.now += std::chrono::hours(23);
  Restart();
  EXPECT_EQ(User().LaunchGameNum, 2);
  EXPECT_EQ(User().DeviceId, deviceId);
  EXPECT_EQ(User().DevicePlan, plan);
  EXPECT_EQ(Stored().GetFloat("FirstLaunchTime"), firstLaunch);
  EXPECT_EQ(Stored().GetString("AdRewardUnlockBg"), "[57,60]");
  EXPECT_TRUE(SendQuery<IsFirstDayQuery>());
  // Completes 24 hours since the first launch; 23 still counted as the first day.
  GetClock().Skip(3600);
  EXPECT_FALSE(SendQuery<IsFirstDayQuery>());
}

TEST_F(PlayerStateTest, DamagedValuesReadAsTheirDefaults) {
  // Covers broken text, null, a bare number, wrong element types and a wrong member type. The
  // values are planted before the restart because they are read at start-up.
  for (const char* json : {"{broken", "null", "7", R"([{"a":[]}])", R"({"cooldown":[]})"}) {
    for (const char* key : {"AdsConfig", "AdRewardUnlockBg", "SpiderDailyChallengeList"}) {
      Stored().SetString(key, json);
    }
    // Both numbers lie just outside the valid indexes 0 to 2, one on each side, and read as 0.
    Stored().SetInt("SpiderSuitType", json[0] == '7' ? -1 : 3);
    Restart();
    EXPECT_EQ(GetModel<ConfigModel>()->AdsConfig.cooldown, 30) << json;
    EXPECT_THAT(User().AdRewardUnlockBg, ElementsAre(57)) << json;
    EXPECT_TRUE(Hall().SpiderDailyChallenge.empty()) << json;
    EXPECT_EQ(Hall().NowSpiderSuitType, 0);
  }
  EXPECT_TRUE(log.Contains("The stored AdRewardUnlockBg cannot be read"));
}

TEST_F(PlayerStateTest, SettingsAreAnnouncedAndStored) {
  // The recorders have to exist before the commands are sent, or the first events would be missed.
  const EventRecorder<GameUpdateAdsToggle> ads;
  const EventRecorder<SetLeftHandEvent> hands;
  // One command object is sent three times and must flip the current setting each time: off, on,
  // off.
  SetAdsCommand flipAds;
  for (int i = 0; i < 3; ++i) SendCommand(flipAds);
  SendCommand<SetSoundCommand>();
  SendCommand<SetMovesCommand>();
  SendCommand<SetRightHandCommand>();
  SendCommand<ChangeSpiderSuitCommand>(2);
  // Index 3 is out of range and ignored, so the choice stays at 2, which is four suits.
  SendCommand<ChangeSpiderSuitCommand>(3);
  SendCommand<ChangeFreeMagicCommand>();
  SendCommand<AgreePrivacyCommand>();
  ASSERT_EQ(ads.size(), 3u);
  EXPECT_TRUE(!ads[0].isOpen && ads[1].isOpen && !ads[2].isOpen);
  EXPECT_TRUE(hands.at(0).LeftHand);

  Restart();
  const SetPanelInfo toggles = Hall().GetAllSetToggle();
  EXPECT_FALSE(toggles.Ads || toggles.Sound || toggles.Moves || toggles.RightHand);
  EXPECT_EQ(Hall().curSpiderSuitCount(), 4);
  EXPECT_TRUE(Hall().FreeMagic);
  const std::pair<const char*, int> stored[] = {{"SetViewAds", 0},       {"SetViewMoves", 0},
                                                {"SetViewRighthand", 0}, {"SpiderSuitType", 2},
                                                {"FreeMagic", 1},        {"PrivacyCheck", 1}};
  for (const auto& [key, value] : stored) EXPECT_EQ(Stored().GetInt(key, -1), value) << key;
}

TEST_F(PlayerStateTest, ThePrivacyRowOpensTheDeploymentsPage) {
  RestartWithDeployment(R"({"PrivacyUrl": "https://example.org/privacy"})");
  SendCommand<SetPrivacyCommand>();
  EXPECT_THAT(GetDevice().openedUrls(), ElementsAre("https://example.org/privacy"));
}

TEST_F(PlayerStateTest, StatisticsAreKeptAndResetBySuitCount) {
  const StatisticsData played{1, 0.25f, 4, 61.5f, 70, 80, 90, 100, 110, 1200};
  for (const int suitCount : {1, 2, 4}) Hall().SetStatistics(suitCount, played);
  const EventRecorder<ResetStatisticsEvent> resets;
  SendCommand<ResetStatisticsCommand>(3);
  SendCommand<ResetStatisticsCommand>(5);
  EXPECT_EQ(resets.at(0).list, std::vector<std::string>(7, "-"));

  Restart();
  EXPECT_EQ(Hall().GetStatistics(1), played);
  EXPECT_EQ(Hall().GetStatistics(2), StatisticsData());
  // Of the three wins stored above, one per suit count, the two-suit one is gone.
  EXPECT_EQ(Hall().GetPlayerTotalWinCount(), 2);
  // With no record yet, the fewest moves hold the largest 32-bit integer, so that a first game can
  // be lower.
  EXPECT_EQ(Stored().GetInt("SpStaFewestMoves2"), 2147483647);
  EXPECT_EQ(Stored().GetFloat("SpStaAvgTime4"), 70);
  EXPECT_EQ(Stored().GetInt("SpStaGamePlayed4"), 4);
}

TEST_F(PlayerStateTest, StatisticsShowADashForWhatIsNotKnownAndOnlyTheRateIsLocalized) {
  // Eight values give seven texts: the sixth value, 0, is not shown. 59.25 is rounded up to 59.3.
  EXPECT_THAT(StatisticsTexts({3, 0.75f, 4, 59.25f, 1234567, 0, 98, 123}),
              ElementsAre("3", "75.00%", "4", "59.3s", "1,234,567.0s", "98", "123.0"));
  EXPECT_THAT(StatisticsTexts({.GamesPlayed = 2}),
              ElementsAre("0", "0.00%", "2", "-", "-", "-", "-"));

  options.language = "de";
  Restart();
  EXPECT_THAT(StatisticsTexts({1, 0.5f, 2, 1200, 1200, 0, 98, 98}),
              ElementsAre("1", "50,00%", "2", "1,200.0s", "1,200.0s", "98", "98.0"));
}

TEST_F(PlayerStateTest, AWonDayIsMarkedOnceUnderItsUnpaddedKey) {
  // The hour is ignored, so 23:00 still counts for the same day. The 15th stays ahead of the 1st
  // in the stored text because it was won first, and winning it again adds nothing.
  for (const int day : {15, 1, 15}) {
    SendCommand<SpiderDailyCompleteCommand>(DateUtils::MakeDate(2024, 3, day) +
                                            std::chrono::hours(23));
  }
  EXPECT_EQ(Stored().GetString("SpiderDailyChallengeList"), R"({"2024315":true,"202431":true})");
}

TEST_F(PlayerStateTest, ARateUsRequestIsTakenOnce) {
  Hall().ShowRateUs = true;
  // The query clears the flag it reads, so a caller has to keep the answer and not ask twice.
  EXPECT_TRUE(SendQuery<ShowRateUsQuery>());
  EXPECT_FALSE(SendQuery<ShowRateUsQuery>());
}

}  // namespace
}  // namespace vorqa::test
