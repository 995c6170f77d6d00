#include "engine/device/device.h"
#include "engine/host/display.h"
#include "engine/storage/files.h"
#include "framework/ui/ui_kit.h"
#include "play/play_test.h"
#include "services/images/load_image_mgr.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/tables/panel_res.h"
#include "spider/events.h"
#include "support/game/game_test.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace ::testing;

using StartupTest = PlayTest;

TEST_F(StartupTest, WaitsForTheConsentOnceAndThenEntersTheGame) {
  constexpr char kReminder[] = "Please accept the privacy policy first.";
  Launch();
  const EventRecorder<EnterGameEvent> entered;
  game->Press("btn_start");
  game->Wait(3);
  EXPECT_THAT(Texts(), Contains(kReminder));
  EXPECT_FALSE(HallStorageModel::LoadPrivacyCheck());
  EXPECT_FALSE(IsShowing(PanelRes::GAME_MENU));

  game->Press("toggle_agree");
  EXPECT_THAT(Texts(), Not(Contains(kReminder)));
  game->Press("btn_start");
  EXPECT_FALSE(CanPress("btn_start"));
  game->Wait(3);
  EXPECT_EQ(entered.size(), 1u);
  EXPECT_TRUE(CanPress("btn_undo"));

  Launch();
  const EventRecorder<EnterGameEvent> enteredAgain;
  EXPECT_FALSE(CanPress("btn_start"));
  game->Wait(3);
  EXPECT_EQ(enteredAgain.size(), 1u);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(StartupTest, ThePrivacyLinkOpensThePageThatShips) {
  options.contentDir = temp.path() / "my games #1";
  std::filesystem::create_directory_symlink(DefaultContentDir(), options.contentDir);
  Launch();
  game->Press("btn_privacy");
  EXPECT_THAT(
      GetDevice().openedUrls(),
      ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/my%20games%20%231/privacy.html"))));
  EXPECT_THAT(ReadFile(options.contentDir / "privacy.html"), HasSubstr("<h1>Privacy</h1>"));
}

TEST_F(StartupTest, OnlyTheFirstLaunchChoosesTheGreenFelt) {
  Start();
  EXPECT_EQ(GetModel<HallModel>()->NowMainBgId, 57);
  SendCommand<themes::ChangeMainBgCommand>(3);
  Start();
  EXPECT_EQ(GetModel<HallModel>()->NowMainBgId, 3);
}

TEST_F(StartupTest, RunsAtTheDisplaysRateUnlessThatIsSlow) {
  for (const auto& [display, frames] : {std::pair{30, 60}, {50, 50}, {90, 90}}) {
    Launch([rate = display] {
      GetDisplay().refreshRate = rate;
      app::OpenEntryScene();
    });
    EXPECT_EQ(GetDisplay().targetFrameRate, frames);
  }
}

TEST_F(StartupTest, ACardFaceThatCannotBeLoadedGivesWayToTheFirst) {
  const auto face = [] {
    const auto rank = services::LoadImageMgr::Instance().GetCardFaceSprite("king_2.png");
    return rank ? rank->EncodePng() : "";
  };
  const auto startWithFace = [&](int id) {
    HallStorageModel::SaveNowCardFaceId(id);
    game->Step();
    Start();
  };
  Start();
  const std::string first = face();
  ASSERT_FALSE(first.empty());

  startWithFace(2);
  EXPECT_TRUE(face() != first);
  startWithFace(99);
  EXPECT_TRUE(face() == first) << "a face that the catalogue lacks";

  options.contentDir = temp.path() / "content";
  std::filesystem::copy(DefaultContentDir(), options.contentDir,
                        std::filesystem::copy_options::recursive);
  ReplaceFile(options.contentDir / "AssetBundles/card_face_2.ab", "damaged");
  startWithFace(2);
  EXPECT_TRUE(face() == first) << "a damaged bundle";
  EXPECT_EQ(GetModel<HallModel>()->NowCardFaceId, 2);
}

TEST_F(StartupTest, AReturnFromTheBackgroundSaysHowLongItWas) {
  Launch();
  EXPECT_TRUE(log.Contains("KQ Report: AppOpen, type, 0"));
  EXPECT_FALSE(log.Contains("KQ: enter game tiem")) << "a launch is no return";

  Start();
  const EventRecorder<spider::SpiderEnterGameFromBackgroundEvent> returns;
  UIKit::OpenPanel(PanelRes::AD_LOADING_PANEL);
  EXPECT_FALSE(log.Contains("KQ Report: AppOpen, type, 1"));
  game->Pause(42);
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_NEAR(returns[0].Time, 42, 0.1);
  EXPECT_TRUE(log.Contains("KQ Report: AppOpen, type, 1"));
  EXPECT_EQ(UIKit::GetPanel(PanelRes::AD_LOADING_PANEL), nullptr);
}

}  // namespace
}  // namespace vorqa::test
