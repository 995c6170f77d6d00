/*
 * Follows the bee that crosses the table after a spell of play, and the background that it offers
 * for watching an ad. The fixture finds the figure, converts its place to screen points and taps
 * it, which opens the reward panel. The wait is measured on the game clock, so a test has to make
 * a first move before the bee can come. Restarts, new deals, refusals and downloads then decide
 * whether it comes again and what it offers.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_kit.h"
#include "play/themes/theme_play_test.h"
#include "shell/events/game_events.h"
#include "shell/tables/panel_res.h"
#include "support/pictures.h"
#include "table/layer/common_game_layer.h"
#include "themes/bee/fly_bee.h"
#include "themes/catalogue/theme_assets.h"

namespace vorqa::test {
namespace {

using namespace shell;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kStock = 10;  // among the piles
// In seconds: the play before a flight, and the flight from one side to the other.
constexpr double kWait = 90, kCrossing = 14;

class Bee : public ThemePlayTest {
 protected:
  static Node* Figure() {
    return Game().curGameLayer->node()->GetAllBelow<themes::FlyBee>().at(0)->node();
  }
  // Flipped into the coordinates that Tap takes, so Catch can use the result as it is.
  static Vec2 Point() { return drive::FlipY(Camera::Main()->WorldToScreen(Figure()->Position())); }
  static bool IsInView() { return Point().x > 0 && Point().x < 720; }

  /// The first action of a game starts its clock.
  void DealFromStock() { game->Tap(drive::ReadPiles().at(kStock).cards.back().point); }
  void StartPlaying() {
    StartTable();
    DealFromStock();
  }
  bool Appears() { return game->WaitUntil(IsInView, kWait + 5); }
  void Catch() {
    ASSERT_TRUE(Appears());
    // Appears returns as soon as the point passes the edge; by now the figure is well inside the
    // screen.
    game->Wait(2);
    game->Tap(Point());
    game->Wait(0.5);
    ASSERT_TRUE(IsShowing(PanelRes::REWARD_BG_EVENT_PANEL));
  }
  static std::string OfferedPicture() {
    const Node* panel = UIKit::GetPanel(PanelRes::REWARD_BG_EVENT_PANEL)->node();
    return panel->FindBelow("img_preview")->Get<RawImage>()->texture->path();
  }
  void NewDeal() {
    SendEvent<RandomGameEvent>();
    game->Wait(0.5);
    // A new deal may bring an ad of its own, which covers the table until it is closed.
    if (game->runtime().IsCovered()) WatchAd();
    game->Wait(5);
  }
};

TEST_F(Bee, CrossesToAndFroAfterEveryNinetySecondsOfPlay) {
  StartTable();
  EXPECT_FALSE(Appears()) << "the clock has not started";
  DealFromStock();
  game->Wait(kWait / 2);
  OpenThemes();  // a pause of the clock does not start the wait again
  game->Press("btn_close");
  // Adds 45 - 0.5 + 3.5 = 48 seconds, which ends about a quarter of the way through the first
  // crossing.
  game->Wait(kWait / 2 - 0.5 + kCrossing / 4);
  EXPECT_NEAR(Point().x, 615, 15);
  EXPECT_NEAR(Point().y, 832, 1);
  EXPECT_EQ(Figure()->Find("figure")->Get<Animator>()->CurrentClip(), "loop");

  // One flight and one wait make 104 seconds, so the bee is again a quarter of the way across, now
  // from the left: 720 - 615 = 105.
  game->Wait(kCrossing + kWait);
  EXPECT_NEAR(Point().x, 105, 15);
  EXPECT_EQ(Figure()->Find("figure")->Get<Animator>()->CurrentClip(), "loop_r");
  SendEvent<RandomGameEvent>();
  EXPECT_FALSE(IsInView());
}

TEST_F(Bee, ItsAdUnlocksAndAppliesABackgroundOnceADeal) {
  StartPlaying();
  const Pixel felt = TablePixel();
  Catch();
  // Read before the ad, because the panel is needed for it.
  const std::string offered = OfferedPicture();
  EXPECT_FALSE(IsClockRunning());
  game->Press("btn_watch");
  WatchAd();
  const int id = Hall().NowMainBgId;
  EXPECT_THAT(id, AnyOf(8, 9)) << "the beautiful ones come first";
  EXPECT_EQ(offered, fmt::format("background/mainBg/small/sBg{}.png", id));
  EXPECT_TRUE(IsUnlocked(id));
  EXPECT_NE(TablePixel().g, felt.g);
  EXPECT_TRUE(IsClockRunning());
  EXPECT_FALSE(Appears());

  StartTable();
  EXPECT_FALSE(Appears()) << "it is still the same deal";
  NewDeal();
  DealFromStock();
  Catch();
  // The first reward is unlocked, so the offer moves on to the other of the two.
  EXPECT_THAT(OfferedPicture(), HasSubstr(id == 8 ? "sBg9" : "sBg8"));
}

TEST_F(Bee, OfferOutlastsARefusalAnUnfinishedAdAndARestart) {
  StartPlaying();
  Catch();
  game->Press("btn_close");
  EXPECT_TRUE(IsClockRunning());
  game->Wait(0.5);
  Catch();
  game->Press("btn_watch");
  game->Wait(1);
  // Closes the ad after one second, too early to earn the reward, so the background stays 57.
  game->Press("btn_close");
  game->Wait(1);
  EXPECT_EQ(Hall().NowMainBgId, 57);

  StartTable();
  Catch();
}

TEST_F(Bee, StaysAwayWithoutAdsOrWithNothingToOffer) {
  StartTable();
  Hall().ADSState = false;
  DealFromStock();
  EXPECT_FALSE(Appears());

  // Unlocks what the bee could offer. Ads are on again after the restart and the clock runs, as
  // asserted below, so the empty offer is the one reason left for staying away.
  for (const int id : {7, 8, 9, 12}) GetModel<UserModel>()->AddAdRewardBg(id);
  StartTable();
  ASSERT_TRUE(IsClockRunning() && Hall().ADSState);
  EXPECT_FALSE(Appears());
}

TEST_F(Bee, LeavesAWonGame) {
  StartPlaying();
  ASSERT_TRUE(Appears());
  SendEvent<GameVictoryEvent>();
  EXPECT_FALSE(IsInView());
  EXPECT_FALSE(Figure()->Find("figure")->IsActive());
}

TEST_F(Bee, FliesOnlyOnceItsBackgroundIsDownloaded) {
  ThemeBgConfig background = Served(70);
  background.isAdRewardOnly = true;
  // Replaces the good reply that Served has just set up, so the order matters.
  server.Answer("/70", {.status = 503});
  ShipCatalogues({BuiltIn(57), background});
  StartPlaying();
  EXPECT_FALSE(Appears());

  // Called for its effect on the server: the reply is good again for the next launch.
  Served(70);
  StartTable();
  ASSERT_TRUE(Await([&] { return themes::IsAvailable(background); }));
  Catch();
  ASSERT_TRUE(Await([&] { return OfferedPicture() == background.sUrl; }));
  game->Press("btn_watch");
  WatchAd();
  EXPECT_THAT(TablePixel(), IsRgb(kPicture));
}

TEST_F(Bee, RewardInAJourneyDealIsSavedForClassicGames) {
  StartPlaying();
  Game().IsPushMap.SetValue(true);
  const Pixel before = TablePixel();
  Catch();
  game->Press("btn_watch");
  WatchAd();
  EXPECT_THAT(Texts(), Contains(HasSubstr("classic games")));
  EXPECT_THAT(Hall().NowMainBgId, AnyOf(8, 9));
  // The choice is stored at once, but the journey deal keeps its own look.
  EXPECT_EQ(TablePixel().g, before.g);
}

}  // namespace
}  // namespace vorqa::test
