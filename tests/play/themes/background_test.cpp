/*
 * Checks which picture lies behind the table when a stored theme, a photo and a journey deal
 * compete for it, when pictures arrive late, and when the background is blurred. Choose changes
 * the stored id and then sends the update event, and the tests read the outcome from the view's
 * texture and children, or from pixels of the screen.
 */
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "play/play_test.h"
#include "services/images/load_image_mgr.h"
#include "shell/events/effect_events.h"
#include "shell/events/theme_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "spider/model/spider_game_model.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"
#include "support/pictures.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::test {
namespace {

using namespace shell;
using ::testing::EndsWith;
using ::testing::Not;

class BackgroundTest : public PlayTest {
 protected:
  void SetUp() override { Start(); }

  static void Choose(int id) {
    // The id changes before the event, so that the update finds the new choice.
    SendCommand<themes::ChangeMainBgCommand>(id);
    SendEvent<MainBgUpdate>();
  }
  static Node* View() { return GetScene().Find("MainBg"); }
  static std::string Picture() { return View()->Get<RawImage>()->texture->path(); }
};

TEST_F(BackgroundTest, ShowsTheStoredChoiceStillOrAnimated) {
  EXPECT_THAT(Picture(), EndsWith("/bg57.png"));

  Choose(38);
  // Choosing the same animated background twice must not stack two copies under the view.
  Choose(38);
  game->Wait(1);
  EXPECT_EQ(View()->ChildCount(), 1);
  Start();
  EXPECT_EQ(View()->ChildCount(), 1);

  Choose(12);
  // There is no wait after 12, so its loading is overtaken by 4.
  Choose(4);
  game->Wait(1);
  EXPECT_EQ(View()->ChildCount(), 0) << "an earlier choice arrived late";
  EXPECT_THAT(Picture(), EndsWith("/bg4.png"));

  // An id without a background falls back to 1, in the model as well as on the screen.
  Choose(999);
  EXPECT_THAT(Picture(), EndsWith("/bg1.png"));
  EXPECT_EQ(GetModel<HallModel>()->NowMainBgId, 1);
}

TEST_F(BackgroundTest, APhotoWinsOverTheThemeAndAJourneyDealOverBoth) {
  GetModel<UserModel>()->PlayerTempPushMapBg.SetValue("2");
  SendEvent<MainBgUpdate>();
  EXPECT_THAT(Picture(), EndsWith("photo_bg_2.png"));

  auto& isJourney = GetModel<spider::SpiderGameModel>()->IsPushMap;
  isJourney.SetValue(true);
  SendEvent(MainBgTempChangeEvent{"3", services::LoadImageMgr::PHOTO_BG_CFG});
  // An unknown name leaves photo 3 in place.
  SendEvent(MainBgTempChangeEvent{"unknown", services::LoadImageMgr::PHOTO_BG_CFG});
  // Stored but not shown while the journey deal lasts. It also ends the turn of photo 2:
  // afterwards the view shows theme 4.
  Choose(4);
  EXPECT_THAT(Picture(), EndsWith("photo_bg_3.png"));

  isJourney.SetValue(false);
  SendEvent<MainBgUpdate>();
  EXPECT_THAT(Picture(), EndsWith("/bg4.png"));
}

TEST_F(BackgroundTest, ADownloadShowsOnlyWhileItIsStillTheChoice) {
  LoopbackServer server;
  server.Serve("/red.png", PlainTexture(0xff0000)->EncodePng());
  GetModel<HallModel>()->ThemeBgCfg[500] = {.id = 500, .url = server.Url("/red.png")};
  // Has to exist before the download starts, or a quick arrival would be missed.
  const EventRecorder<ResDownloadEndEvent> arrivals;

  Choose(500);
  EXPECT_THAT(Picture(), EndsWith("/bg1.png"));
  Choose(4);
  ASSERT_TRUE(RunUntil([&] { return !arrivals.empty(); }));
  // The arrival is over; this gives a wrongly applied picture time to appear.
  game->Wait(0.5);
  EXPECT_THAT(Picture(), EndsWith("/bg4.png"));

  Choose(500);
  game->Wait(0.5);
  EXPECT_THAT(Screenshot().At(4, 1000), IsRgb(0xff0000));
}

TEST_F(BackgroundTest, EachRequestBlursTheBackgroundOnceAndNothingInFrontOfIt) {
  // Black with a white right half, stretched over the screen.
  Bitmap halves({720, 1280});
  for (int y = 0; y < 1280; ++y) {
    for (int x = 0; x < 720; ++x) halves.Row(y)[x] = x < 360 ? Pixel(0, 0, 0, 255) : Pixel(255);
  }
  View()->Get<RawImage>()->texture = std::make_shared<Texture>("halves", halves);
  // Three pixels left of the edge at 360: black while the picture is sharp, lighter once blur
  // carries white across.
  const auto besideTheEdge = [] { return Screenshot().At(357, 1020); };
  const EventRecorder<SetBlurTexEvent> snapshots;

  SendEvent<SetBlurEvent>();
  game->Wait(0.2);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_THAT(snapshots[0].rt->ReadPixels().At(300, 10), IsRgb(0xffffff)) << "under the top bar";
  // The request takes a snapshot but leaves the screen sharp; the blur shows after the alpha is
  // raised.
  EXPECT_THAT(besideTheEdge(), IsRgb(0x000000));

  SendEvent(AdjustBlurByAlphaEvent{.AlphaValue = 1});
  EXPECT_THAT(besideTheEdge(), Not(IsRgb(0x000000, 40)));
  SendEvent<HideBlurBgEvent>();
  EXPECT_THAT(besideTheEdge(), IsRgb(0x000000));

  SendEvent<SetBlurEvent>();
  game->Wait(0.2);
  EXPECT_EQ(snapshots.size(), 2u);
}

}  // namespace
}  // namespace vorqa::test
