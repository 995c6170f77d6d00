/*
 * Checks the ad layer from the command that asks for an ad to the report that reaches the back
 * end, with local services answering for the ad network. StartAds readies the layer, an asking
 * method sends a command and lets two frames pass, and its answer is whether something now covers
 * the game; Press then closes the ad by its button. Outcomes are read from the count of end
 * callbacks, the calls the services record and the forms posted to the server. Time matters too: a
 * reward has to be watched for three seconds, and interstitials keep a cooldown between them.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/template/template.h"
#include "services/ads/ad_commands.h"
#include "services/ads/ad_sdk.h"
#include "services/sdk/local_services.h"
#include "shell/events/web_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_level_model.h"
#include "support/finger.h"
#include "support/game/back_end_test.h"

namespace vorqa::test {
namespace {

using namespace services;
using enum ENUM_AD_TYPE;
using enum ENUM_AD_LOCATION;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Lines = std::vector<std::string>;

/// Stands for the game under an ad.
struct Witness : Behaviour {
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  int updates = 0;
  std::vector<bool> pauses;
};

class AdsTest : public BackEndTest {
 protected:
  static LocalAds& Ads() { return GetLocalServices().ads; }
  static bool BannerShows() { return GetScene().Find("prefab_banner_ad") != nullptr; }

  /// Starts the ad layer for a player whose free deals are over.
  void StartAds() {
    // The rules test refuses a total of 1 and a PlayLevels of 0, so 2 and 1 are the smallest
    // values that let an interstitial through.
    GetModel<spider::SpiderLevelModel>()->TotalLevels = 2;
    GetModel<spider::SpiderLevelModel>()->PlayLevels = 1;
    // Hooked up before the ad layer is made, so that calls made during its start are recorded as
    // well.
    GetLocalServices().onCall.Add([this](const std::string& call) { calls.push_back(call); });
    AdSdk::Instance();
    // Without these frames a request can come before the service has started, which the failed
    // load test does on purpose.
    RunFrames(3);
  }

  // Each tells whether an ad covers the game.
  bool AskForReward() {
    SendCommand<TryShowRewardAdCommand>(UseMagicWandReward, [this] { ++endCalls; });
    RunFrames(2);
    return runtime->IsCovered();
  }
  bool AskForInterstitial() {
    SendCommand<TryShowInterstitialAdCommand>(WinInterstitial, [this] { ++endCalls; });
    RunFrames(2);
    return runtime->IsCovered();
  }

  void Press(std::string_view button) {
    const Node* node = GetScene().Find(button);
    // A failed assertion leaves Press but not the test that called it, so the lines after the call
    // still run.
    ASSERT_TRUE(node) << button;
    finger::Tap(node);
    RunFrames(2);
  }

  /// The values of the ad reports since the last call. They may arrive in any order.
  Lines TakeReports() {
    // Reports still under way would be missed without this, and would turn up in the next call
    // instead.
    FinishRequests();
    const auto requests = server.Requests("/adshow/report");
    Lines reports;
    // taken_ stays where the last call stopped, so each report is handed out once.
    for (; taken_ < requests.size(); ++taken_) {
      std::string line;
      for (const auto& [name, value] : requests[taken_].Form()) line += value + " ";
      // Empty fields at the end leave bare spaces, which are cut: three empty extras after "2 2
      // 304 0 0" vanish. A line of spaces alone gives npos, and npos + 1 is 0, hence an empty
      // string.
      reports.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return reports;
  }

  Lines Milestones() const {
    constexpr std::string_view kPrefix = "attribution event ";
    Lines names;
    for (const std::string& call : calls) {
      // The name lies between the prefix and the last space: in "attribution event Level2
      // UNKNOW=UNKNOW" the prefix has 18 characters and the last space is at 24, which leaves the
      // 6 of "Level2".
      if (call.starts_with(kPrefix))
        names.push_back(call.substr(kPrefix.size(), call.rfind(' ') - kPrefix.size()));
    }
    return names;
  }

  Lines calls;
  int endCalls = 0;

 private:
  std::size_t taken_ = 0;
};

TEST_F(AdsTest, AFullScreenAdPausesTheGameUntilItIsClosed) {
  Witness* game = Node::Create()->Add<Witness>();
  StartAds();
  // Drops whatever the start brought, so that the list holds the ad's own pauses.
  game->pauses.clear();
  const EventRecorder<shell::WebPostReportEvent> panels;
  ASSERT_TRUE(AskForInterstitial());
  EXPECT_EQ(panels.at(0).value, shell::PanelRes::AD_LOADING_PANEL);

  const int updates = game->updates;
  const double time = GetClock().Time();
  RunSeconds(1);
  // A pause and return of the whole program under the ad must not reach the game: a second true or
  // an early false would show in the list.
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  EXPECT_EQ(game->updates, updates);
  EXPECT_EQ(GetClock().Time(), time);
  EXPECT_THAT(game->pauses, ElementsAre(true));
  EXPECT_EQ(endCalls, 0);

  Press("btn_close");
  EXPECT_THAT(game->pauses, ElementsAre(true, false));
  EXPECT_GT(game->updates, updates);
  EXPECT_EQ(endCalls, 1);
}

TEST_F(AdsTest, ARewardTakesThreeSecondsOfWatching) {
  StartAds();
  // The rules test has this switch refuse interstitials; a reward ad is shown all the same.
  GetModel<shell::HallModel>()->ADSState = false;
  ASSERT_TRUE(AskForReward());
  // Skipping the clock does not count as watching. If it did, these 60 seconds would have earned
  // the reward before Back is pressed.
  GetClock().Skip(60);
  RunSeconds(2.7);
  Service<Input>().PressKey(Key::Back);
  RunFrames(3);
  EXPECT_FALSE(runtime->IsCovered());
  EXPECT_EQ(endCalls, 0);
  EXPECT_THAT(Milestones(), IsEmpty());

  ASSERT_TRUE(AskForReward());
  RunSeconds(3.1);
  Press("btn_continue");
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(GetPreferences().GetInt("RewardAdsCount"), 1);
}

TEST_F(AdsTest, TheRewardOutlivesItsAskerAndASecondRequest) {
  StartAds();
  {
    // The request is gone at the end of this block, long before the ad is closed, so the callback
    // and the number it shares must be kept alive by the ad layer.
    TryShowRewardAdCommand request(UnlockThemeBgReward, [id = std::make_shared<int>(60)] {
      GetModel<shell::UserModel>()->AddAdRewardBg(*id);
    });
    SendCommand(request);
  }
  ASSERT_TRUE(AskForReward());
  RunSeconds(3.1);
  Press("btn_close");
  EXPECT_TRUE(GetModel<shell::UserModel>()->IsAdRewardBgUnlock(60));
  // The second request's callback would have counted here; the ad pays the first asker alone.
  EXPECT_EQ(endCalls, 0);
}

TEST_F(AdsTest, InterstitialsKeepToTheRulesAndTheCooldown) {
  StartAds();
  auto* levels = GetModel<spider::SpiderLevelModel>();
  const struct {
    bool adsOn;
    int total, sinceLaunch;
    // Whether a banner is allowed in the same state. The last row tells the two apart: with no
    // level played since launch an interstitial is refused but a banner is not.
    bool banner;
  } refused[] = {{false, 9, 9, false}, {true, 1, 1, false}, {true, 9, 0, true}};
  for (const auto& [adsOn, total, sinceLaunch, banner] : refused) {
    GetModel<shell::HallModel>()->ADSState = adsOn;
    levels->TotalLevels = total;
    levels->PlayLevels = sinceLaunch;
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(SendQuery<CheckPlayBannerAds>(), banner);
  }
  EXPECT_THAT(TakeReports(), IsEmpty());

  // The total of 9 and the ads switched on remain from the last row, so this one value lifts the
  // refusal.
  levels->PlayLevels = 1;
  ASSERT_TRUE(AskForInterstitial());
  // Time under the ad does not shorten the cooldown. 20 + 28.5 seconds after the ad came up the
  // next is still refused, but 28.5 + 1.5 = 30 seconds after the close, and a few frames, it is
  // shown.
  RunSeconds(20);
  Press("btn_continue");
  RunSeconds(28.5);
  EXPECT_FALSE(AskForInterstitial());
  RunSeconds(1.5);
  ASSERT_TRUE(AskForInterstitial());
  Press("btn_close");
  // The numbers are type, adtype, adlocation, typecount and locationcount. For each ad shown, type
  // 2 has the counts before it and type 3 those after: 0 then 1, 1 then 2. Refused requests add
  // nothing.
  EXPECT_THAT(TakeReports(),
              UnorderedElementsAre("2 2 304 0 0", "3 2 304 1 1", "2 2 304 1 1", "3 2 304 2 2"));
}

TEST_F(AdsTest, ReportsCarryCountsThatSurviveARestart) {
  GetPreferences().SetString("_adTypePlaySuccessCountMap", R"({"1":7})");
  Restart();
  StartAds();
  Template("point", R"({"RewardAdPoint": {"adLocation": "UseMagicWandReward"}})").Instantiate();
  FinishRequests();
  const HttpFields form{{"type", "1"},      {"adtype", "1"},        {"adlocation", "307"},
                        {"typecount", "7"}, {"locationcount", "0"}, {"extra1", ""},
                        {"extra2", ""},     {"extra3", ""}};
  EXPECT_EQ(FormPostedTo("/adshow/report"), form);

  ASSERT_TRUE(AskForReward());
  // The ad is still open here, so the rise from 7 to 8 comes from showing it and not from closing
  // it.
  Restart();
  EXPECT_EQ(GetPreferences().GetString("_adTypePlaySuccessCountMap"), R"({"1":8})");
  EXPECT_EQ(GetPreferences().GetString("_adLocationPlaySuccessCountMap"), R"({"307":1})");
}

TEST_F(AdsTest, AFailedLoadIsReportedAndTriedAgainAfterFiveSeconds) {
  const EventRecorder<shell::WebPostReportEvent> panels;
  const EventRecorder<AdLoadedEvent> loaded;
  Ads().loadFailure = AdError{3, "no fill"};
  // StartAds is left out, so no load has answered yet and the first report has NO_AD without an
  // error; the second request can name the error, 3 no fill.
  EXPECT_FALSE(AskForReward()) << "the service has not started yet";
  EXPECT_EQ(panels.at(0).value, shell::PanelRes::COMMON_TIP);
  EXPECT_FALSE(AskForReward());
  Ads().loadFailure.reset();
  // 4.8 seconds is just short of the retry and 4.8 + 0.3 = 5.1 just past it. Both adtypes whose
  // loads failed, 1 and 2, then load.
  RunSeconds(4.8);
  EXPECT_THAT(loaded, IsEmpty());
  RunSeconds(0.3);
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_THAT(TakeReports(),
              UnorderedElementsAre("2 1 307 0 0", "4 1 307 0 0 NO_AD", "4 1 0 0 0 NO_AD 3 no fill",
                                   "4 2 0 0 0 NO_AD 3 no fill", "2 1 307 0 0",
                                   "4 1 307 0 0 NO_AD 3 no fill"));
  EXPECT_TRUE(AskForReward());
}

TEST_F(AdsTest, AFailedShowRunsNoCallbackAndStartsNoCooldown) {
  StartAds();
  Ads().showFailure = AdError{1, "busy"};
  EXPECT_FALSE(AskForInterstitial());
  // The counts stand at 1 although the show failed.
  EXPECT_THAT(TakeReports(), Contains("4 2 304 1 1 AD_SHOW_FAILED"));
  EXPECT_EQ(endCalls, 0);
  Ads().showFailure.reset();
  // Asked again at once, which a cooldown would refuse.
  EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdsTest, APaidEventFromAnotherThreadReachesEveryone) {
  StartAds();
  // The join ends the thread before anything is checked, so the empty list shows that the notice
  // waits for a frame of the game.
  std::thread([listener = Ads().ListenerOf(Interstitial)] {
    listener({.kind = AdNotice::Kind::Paid, .value = {1250, "USD", "Estimated", "net"}});
  }).join();
  EXPECT_THAT(calls, IsEmpty());
  RunFrames();
  // The value is in millionths: 1250 / 1,000,000 = 0.00125.
  EXPECT_THAT(calls,
              ElementsAre("attribution revenue net 0.00125 USD",
                          "tracking revenue net 0.00125 USD local-interstitial Interstitial"));
  // The two raw strings are joined by the compiler, so this expects one report.
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(
          R"(5 2 0 0 0 {"Network":"net","Revenue":"0.00125","RevenueCode":"USD",)"
          R"("Precision":"Estimated","AdUnitId":"local-interstitial","AdType":"Interstitial"})"));
}

TEST_F(AdsTest, TheBannerGivesWayToScreensThatBlockIt) {
  StartAds();
  AdSdk& ads = AdSdk::Instance();
  const ShowAdData banner{Banner, DefaultShowBanner};
  ads.ChangeBlockBannerAdCount(+1, true);
  EXPECT_FALSE(ads.ShowAd(banner));
  EXPECT_FALSE(BannerShows());
  // The count stops at zero: 1 - 2 does not leave -1, or the next +1 would bring it to 0 and the
  // banner would stay.
  ads.ChangeBlockBannerAdCount(-2, true);
  EXPECT_TRUE(BannerShows());
  EXPECT_THAT(TakeReports(), IsEmpty());

  EXPECT_TRUE(ads.ShowAd(banner));
  EXPECT_THAT(TakeReports(), UnorderedElementsAre("2 4 310 0 0", "3 4 310 1 1"));
  ads.ChangeBlockBannerAdCount(+1, true);
  EXPECT_FALSE(BannerShows()) << "the first banner was replaced, and the second is hidden";
  // The block is lifted, but with false the banner is not brought back.
  ads.ChangeBlockBannerAdCount(-1, false);
  EXPECT_FALSE(BannerShows());
}

TEST_F(AdsTest, MilestonesFollowTheCountsAndTheFirstDay) {
  StartAds();
  const auto watch = [&](bool rewarded, int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(rewarded ? AskForReward() : AskForInterstitial());
      // Long enough to earn a reward; the skip of 31 seconds after the close then outlasts the
      // cooldown.
      RunSeconds(3.1);
      Press("btn_close");
      GetClock().Skip(31);
    }
  };
  watch(true, 3);
  watch(false, 5);
  // A day passes. The counts go on, 3 + 2 = 5 rewards and 5 + 2 = 7 interstitials, but no more
  // FirstDay names appear.
  GetClock().Skip(86'400);
  watch(true, 2);
  watch(false, 2);
  EXPECT_THAT(Milestones(),
              ElementsAre("RewardedAd1", "FirstDayRewardedAd1", "RewardedAd2",
                          "FirstDayRewardedAd3", "FirstDayInterstitial3", "FirstDayInterstitial5",
                          "Interstitial5", "RewardedAd5", "Interstitial7"));
}

}  // namespace
}  // namespace vorqa::test
