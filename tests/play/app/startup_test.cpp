/*
 * Launches the whole game again and again and checks what start-up does, in which order, and what
 * it keeps from one launch to the next. Two records are compared: a timeline filled from outside
 * by events, log lines and watchers, and the history that the loading scene writes about itself.
 * Preferences outlast a launch within a test, so a second launch shows what was remembered. Launch
 * stops at the entry scene or at whatever its callback sets up, while Start is used where the test
 * needs the game itself.
 */
#include "app/startup/loading.h"
#include "app/startup/loading_scene.h"
#include "engine/device/device.h"
#include "engine/draw/canvas.h"
#include "engine/host/display.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "framework/core/hooks.h"
#include "framework/ui/ui_kit.h"
#include "play/play_test.h"
#include "play/timeline.h"
#include "services/images/load_image_mgr.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/events/theme_events.h"
#include "shell/events/web_events.h"
#include "shell/game_architecture.h"
#include "shell/models/config_model.h"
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

/// Seconds: one frame, as a moment is seen in the first frame after it or, for a tween, in the
/// frame before.
constexpr double kTolerance = drive::Driver::kFrame * 1.1;

// Listed in the order of loading. The expected timeline and the expected history are both built
// from this array, so a bundle added to start-up has to be put at its own place here.
constexpr const char* kShippedBundles[] = {
    "config.ab",     "language.ab", "font.ab",  "shader.ab",  "card.ab",
    "background.ab", "common.ab",   "photo.ab", "photobg.ab", "photocardback.ab"};

TEST_F(StartupTest, WaitsForTheConsentOnceAndThenEntersTheGame) {
  constexpr char kReminder[] = "Please accept the privacy policy first.";
  Launch();
  const EventRecorder<EnterGameEvent> entered;
  // Without consent the button only brings up the reminder: nothing is stored and the game stays
  // closed, even three seconds later.
  game->Press("btn_start");
  game->Wait(3);
  EXPECT_THAT(Texts(), Contains(kReminder));
  EXPECT_FALSE(HallStorageModel::LoadPrivacyCheck());
  EXPECT_FALSE(IsShowing(PanelRes::GAME_MENU));

  game->Press("toggle_agree");
  EXPECT_THAT(Texts(), Not(Contains(kReminder)));
  game->Press("btn_start");
  // The button is out of reach at once, so a second press cannot enter the game twice.
  EXPECT_FALSE(CanPress("btn_start"));
  game->Wait(3);
  EXPECT_EQ(entered.size(), 1u);
  EXPECT_TRUE(CanPress("btn_undo"));

  Launch();
  // A recorder of its own for the second launch, so that the count of one belongs to that launch
  // alone. The stored consent lets the game in without the start button.
  const EventRecorder<EnterGameEvent> enteredAgain;
  EXPECT_FALSE(CanPress("btn_start"));
  game->Wait(3);
  EXPECT_EQ(enteredAgain.size(), 1u);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(StartupTest, WakesAndLoadsStepByStepAndLetsTheTableInAfterItsFade) {
  // Made inside the launch callback, before the entry scene opens, but kept out here because the
  // watchers and the checks after the launch refer to it.
  std::optional<Timeline> timeline;
  // Looks the screen up afresh on each call, as it does not exist at first and is gone again at
  // the end; both give null.
  const auto loading = [] {
    const auto screens = GetScene().FindAll<app::Loading>();
    return screens.empty() ? nullptr : screens.front();
  };
  // Watchers look only at what exists by then, so that they make nothing sooner than the game.
  const auto made = [&] { return timeline->At("architecture").has_value(); };
  const auto consented = [&] { return timeline->At("consent").has_value(); };
  Launch([&] {
    timeline.emplace();
    // The architecture is made by the wake, which its events are heard from.
    shell::GameArchitecture::Install();
    // The capture reads the hook before the assignment replaces it, so `make` is the earlier maker
    // and the new one does not call itself. The listeners are added before the architecture is
    // handed back, so that even its first events are heard.
    Hooks().createArchitecture = [&, make = Hooks().createArchitecture] {
      std::unique_ptr<Architecture> architecture = make();
      timeline->Note("architecture");
      auto& events = architecture->events();
      timeline->ListenOn<WebUserLoginEvent>(events, "login");
      timeline->ListenOn<WebGetVersionConfigEvent>(events, "ask for the versions");
      timeline->ListenOn<WebGetAdsConfigEvent>(events, "ask for the ad strategy");
      timeline->ListenOn<UpdateSafeArea>(events, "safe area");
      // Other themes may be chosen through the same event, so only the background with id 57
      // counts.
      timeline->ListenOn<ThemeChoose>(events, "green felt",
                                      [](const ThemeChoose& e) { return e.BgId == 57; });
      timeline->ListenOn<MainBgUpdate>(events, "background",
                                       [](const MainBgUpdate& e) { return e.IsLoading; });
      timeline->ListenOn<EnterGameEvent>(events, "enter the game");
      return architecture;
    };
    timeline->WatchFor("frame rate", [] { return GetDisplay().targetFrameRate == 90; });
    timeline->WatchFor("stored versions",
                       [&] { return made() && GetModel<ConfigModel>()->Version.timestamp != 0; });
    timeline->ListenToLog("Starting the cloud services", "services");
    timeline->WatchFor("no sleep", [] { return GetDisplay().neverSleep; });
    timeline->ListenToLog("KQ Report: ShowStartBtn", "report the start button");
    timeline->WatchFor("loading screen", [&] { return loading() != nullptr; });
    timeline->WatchFor("consent", [&] { return made() && HallStorageModel::LoadPrivacyCheck(); });
    for (const char* bundle : kShippedBundles) {
      timeline->ListenToLog(fmt::format("SetAssetBundleResident : {},", bundle), bundle);
    }
    timeline->WatchFor("themes", [&] { return consented() && !Hall().ThemeBgCfg.empty(); });
    timeline->WatchFor("card face", [&] {
      return consented() && !services::LoadImageMgr::Instance().CardResCfg().empty();
    });
    timeline->WatchFor("levels", [&] {
      return consented() && !Levels().GetLevelCfgByFileName("fourSuitDailyLevels").data.empty();
    });
    timeline->ListenToLog("pushMap_1", "journey");
    timeline->WatchFor("top bar",
                       [&] { return consented() && UIKit::GetPanel(PanelRes::TOP_MENU); });
    timeline->WatchFor("menu bar",
                       [&] { return consented() && UIKit::GetPanel(PanelRes::GAME_MENU); });
    timeline->WatchFor("table", [&] { return consented() && Game().curGameLayer != nullptr; });
    timeline->WatchFor("loading fades", [&] {
      const CanvasGroup* group = loading() ? loading()->node()->Get<CanvasGroup>() : nullptr;
      return group && group->alpha < 1;
    });
    // The screen must have been seen first; otherwise its absence before it opens would already
    // count as gone.
    timeline->WatchFor("loading gone",
                       [&] { return timeline->At("loading screen") && !loading(); });
    // Set before the entry scene opens, because start-up derives its frame rate from it. The
    // "frame rate" watcher waits for this same 90.
    GetDisplay().refreshRate = 90;
    app::OpenEntryScene();
  });
  timeline->Follow(*game);
  game->Wait(1);
  game->Press("toggle_agree");
  game->Press("btn_start");
  ASSERT_TRUE(game->WaitUntil([&] { return timeline->At("enter the game").has_value(); }));
  // Leaves time for a second entry to show up, which the "once only" check below would then find.
  game->Wait(1);

  std::vector<Expected> expected = {
      {"frame rate"},
      {"architecture"},
      {"login"},
      {"stored versions"},
      {"ask for the versions"},
      {"ask for the ad strategy"},
      {"services"},
      {"no sleep"},
      {"report the start button"},
      {"loading screen"},
      {"consent"},
  };
  for (const char* bundle : kShippedBundles) expected.push_back({bundle});
  // These come in one frame, so the watchers see them in the order they were registered: the
  // start-up's own history below holds the order in which they were done.
  for (const char* step : {"themes", "card face", "levels", "journey", "safe area", "top bar",
                           "menu bar", "table", "green felt"})
    expected.push_back({step});
  // Nothing waits from here on but the routine's own waits.
  expected.push_back({"background", 0});
  // Counted in seconds from the background: the fade shows at 0.1, and at 0.4 the screen is gone
  // and the game entered. The steps without a number are held only to their order.
  expected.push_back({"loading fades", 0.1});
  expected.push_back({"loading gone", 0.4});
  expected.push_back({"enter the game", 0.4});
  EXPECT_TRUE(Follows(*timeline, "background", expected, kTolerance, /*inOrder=*/true));
  EXPECT_FALSE(timeline->At("enter the game", 1)) << "once only";

  // The history is compared in full, so a step that is added, dropped or moved fails the test. It
  // also names steps that no watcher sees, such as starting the banner.
  std::vector<std::string> steps;
  for (const char* bundle : kShippedBundles) steps.push_back(fmt::format("load {}", bundle));
  steps.insert(steps.end(),
               {"load the themes", "load the card face", "load the levels", "load the journey",
                "fit the safe area", fmt::format("open {}", PanelRes::TOP_MENU),
                fmt::format("open {}", PanelRes::GAME_MENU), "wake the table", "start the banner",
                "load the downloaded levels", "show the first background",
                "dress the table for the journey", "fade the loading screen", "enter the game"});
  const auto starts = GetScene().FindAll<app::LoadingScene>();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_THAT(starts.front()->history(), ElementsAreArray(steps));
}

TEST_F(StartupTest, ThePrivacyLinkOpensThePageThatShips) {
  // The space and the # have to be escaped in the link. A bare # would begin the fragment and cut
  // the path off at "my games ".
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
  // The second start must keep this choice and not set 57 again.
  SendCommand<themes::ChangeMainBgCommand>(3);
  Start();
  EXPECT_EQ(GetModel<HallModel>()->NowMainBgId, 3);
}

TEST_F(StartupTest, RunsAtTheDisplaysRateUnlessThatIsSlow) {
  // Each pair is the display's rate and the expected frame rate: 30 is too slow and gives 60,
  // while 50 and 90 are taken as they are.
  for (const auto& [display, frames] : {std::pair{30, 60}, {50, 50}, {90, 90}}) {
    Launch([rate = display] {
      GetDisplay().refreshRate = rate;
      app::OpenEntryScene();
    });
    EXPECT_EQ(GetDisplay().targetFrameRate, frames);
  }
}

TEST_F(StartupTest, ACardFaceOrBundleThatCannotBeLoadedGivesWayAndTheHistorySaysSo) {
  // The encoded picture of one card serves as a fingerprint of the loaded face; it is empty if
  // there is no sprite.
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
  // Two empty pictures would compare equal, and the fallback checks below would pass without any
  // face loaded.
  ASSERT_FALSE(first.empty());

  const auto history = [] { return GetScene().FindAll<app::LoadingScene>().front()->history(); };
  startWithFace(2);
  // Compared inside EXPECT_TRUE, so a failure does not print the bytes of two pictures.
  EXPECT_TRUE(face() != first);
  EXPECT_THAT(history(), Contains("load the card face"));
  startWithFace(99);
  EXPECT_TRUE(face() == first) << "a face that the catalogue lacks";
  EXPECT_THAT(history(), AllOf(Contains("fail to load card face 99; load face 1"),
                               Not(Contains("load the card face"))));

  // A real copy, not a link as in the privacy test, because files in it are about to be
  // overwritten.
  options.contentDir = temp.path() / "content";
  std::filesystem::copy(DefaultContentDir(), options.contentDir,
                        std::filesystem::copy_options::recursive);
  ReplaceFile(options.contentDir / "AssetBundles/card_face_2.ab", "damaged");
  startWithFace(2);
  EXPECT_TRUE(face() == first) << "a damaged bundle";
  // The fallback changes only what is shown. The player's choice stays 2, although face 1 is on
  // the cards.
  EXPECT_EQ(GetModel<HallModel>()->NowCardFaceId, 2);
  EXPECT_THAT(history(), Contains("fail to load card face 2; load face 1"));

  // A shipped bundle is no different: the start-up goes on without it, and says so.
  ReplaceFile(options.contentDir / "AssetBundles/photocardback.ab", "damaged");
  Start();
  EXPECT_THAT(history(), AllOf(Contains("fail to load photocardback.ab"),
                               Not(Contains("load photocardback.ab")), Contains("enter the game")));
}

TEST_F(StartupTest, AReturnFromTheBackgroundSaysHowLongItWas) {
  Launch();
  EXPECT_TRUE(log.Contains("KQ Report: AppOpen, type, 0"));
  EXPECT_FALSE(log.Contains("KQ: enter game tiem")) << "a launch is no return";

  Start();
  const EventRecorder<spider::SpiderEnterGameFromBackgroundEvent> returns;
  UIKit::OpenPanel(PanelRes::AD_LOADING_PANEL);
  EXPECT_FALSE(log.Contains("KQ Report: AppOpen, type, 1"));
  // The pause ends with one event that carries its length, a report of type 1 instead of the
  // launch's 0, and the ad loading panel closed.
  game->Pause(42);
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_NEAR(returns[0].Time, 42, 0.1);
  EXPECT_TRUE(log.Contains("KQ Report: AppOpen, type, 1"));
  EXPECT_EQ(UIKit::GetPanel(PanelRes::AD_LOADING_PANEL), nullptr);
}

}  // namespace
}  // namespace vorqa::test
