/*
 * Brings about the moments at which ads are shown or offered, and reads the outcome from the log
 * and the screen. The fixture first gets a table past its opening deals. Interstitials are then
 * caused by sending events straight to the game, while rewarded offers and the banner are reached
 * by pressing buttons as a player would.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "play/journey/journey_test.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace ::testing;

/// Where in the game ads are offered and shown, for a player whose free deals are over.
class AdPlacesTest : public JourneyTest {
 protected:
  void SetUp() override {
    SitDown();
    SendEvent<NewDealGameEvent>();
    game->Settle();
  }

  // The comma after the location closes the match, so a longer name with the same beginning is not
  // taken for it.
  bool Reported(std::string_view report, std::string_view type, std::string_view location) const {
    return log.Contains(fmt::format("{}, adType: {}, adLocation: {},", report, type, location));
  }
  bool Offered(std::string_view location) const {
    return Reported("AD_LOCATION_SHOW", "Reward", location);
  }
};

TEST_F(AdPlacesTest, EachKindOfDealAndAWinHaveAnInterstitialOfTheirOwn) {
  GetModel<HallModel>()->NowSpiderSuitType = 2;  // four suits have no introductory deals
  const std::pair<const char*, void (*)()> cases[] = {
      {"NewDealInterstitial", [] { SendEvent<NewDealGameEvent>(); }},
      {"RandomInterstitial", [] { SendEvent<RandomGameEvent>(); }},
      {"RestartInterstitial", [] { SendEvent<RestartGameEvent>(); }},
      {"DefaultLoadAd", [] { SendEvent(DailyChallengeEvent{GetClock().Now()}); }},
      {"WinInterstitial", [] { SendEvent<GameVictoryEvent>(); }}};
  for (const auto& [location, cause] : cases) {
    cause();
    // The ad comes some frames after its cause, so the report is read only once something covers
    // the game. Closing it uncovers the game for the next case.
    ASSERT_TRUE(game->WaitUntil([&] { return game->runtime().IsCovered(); })) << location;
    EXPECT_TRUE(Reported("AD_PLAY_SUCCESS", "Interstitial", location)) << location;
    game->Press("btn_close");
    game->Wait(31);
  }
}

TEST_F(AdPlacesTest, ARewardedAdIsReportedAsOfferedOnlyWhenItIs) {
  UIKit::OpenPanel(PanelRes::GAME_LOSE_PANEL);
  game->Wait(0.4);
  Press({"btn_close"});
  EXPECT_FALSE(Offered("UseMagicWandReward")) << "the first wand is free";
  // With the flag true the same panel does offer the ad, so true goes with a free wand already
  // used, not with one at hand.
  GetModel<HallModel>()->FreeMagic = true;
  UIKit::OpenPanel(PanelRes::GAME_LOSE_PANEL);
  game->Wait(0.4);
  Press({"btn_close"});
  EXPECT_TRUE(Offered("UseMagicWandReward"));

  // The case without ads comes first, since a report left in the log by the other could satisfy
  // the search.
  for (const bool adsOn : {false, true}) {
    GetModel<HallModel>()->ADSState = adsOn;
    Press({"btn_themes"});
    game->Drag({360, 1000}, {360, 400});
    Press({"btn_close"});
    EXPECT_EQ(Offered("UnlockThemeBgReward"), adsOn);
  }

  Travel(0);
  Press({"btn_pushMap", "btn_album"});
  EXPECT_FALSE(Offered("SetPushMapPhotoAsBgReward"));
  // Opening the album offers nothing yet; choosing a picture in it does.
  game->Tap({200, 450});
  EXPECT_TRUE(Offered("SetPushMapPhotoAsBgReward"));
}

TEST_F(AdPlacesTest, TheBannerStaysOffTheMapWhicheverWayThatIsLeft) {
  SitDown();
  game->Wait(1.5);
  Travel(0);
  const auto banner = Contains("Ad placeholder");
  EXPECT_THAT(Texts(), banner);
  // Each round enters the map from where the last way out led, so the banner has to come back both
  // times.
  for (const char* wayOut : {"btn_close", "btn_play"}) {
    Press({"btn_pushMap"});
    EXPECT_FALSE(GetScene().Find("prefab_banner_ad"));
    Press({wayOut});
    EXPECT_THAT(Texts(), banner) << wayOut;
  }
}

}  // namespace
}  // namespace vorqa::test
