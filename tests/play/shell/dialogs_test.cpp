/*
 * Opens dialogs, tips and overlays over a dealt table and checks their texts, buttons, events and
 * closing times. Panels are opened through UIKit or by the menu's buttons, and the fixture's
 * helpers then let game time pass so that the change can show. Model state and event counts build
 * up within a test, so its steps depend on their order.
 */
#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_kit.h"
#include "framework/util/time_utils.h"
#include "play/play_test.h"
#include "services/ads/legacy_ads_sdk.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/records/result_data.h"
#include "shell/records/tip_data.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_game_model.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace shell::PanelRes;
using namespace ::testing;

class DialogsTest : public PlayTest {
 protected:
  void SetUp() override { SitDown(); }

  // The second that passes here counts towards the life of a tip: a panel that closes itself
  // sooner is gone when this returns.
  void Open(const char* panel, PanelOptions options = {}) {
    UIKit::OpenPanel(panel, options);
    game->Wait(1);
  }
  void Press(std::string_view button) {
    game->Press(button);
    game->Wait(0.5);
  }
  /// How many seconds a panel stays open, up to ten.
  double Lifetime(const char* panel, UIData data = {}) {
    // Avoids Open, whose extra second would blur short lives. A panel that stays open gives about
    // 10 and no failure, because the result of the wait is dropped.
    const double opened = GetClock().Time();
    UIKit::OpenPanel(panel, {.openAction = PanelOpenAction::Normal, .uiData = data});
    std::ignore = game->WaitUntil([&] { return !UIKit::GetPanel(panel); }, 10);
    return GetClock().Time() - opened;
  }
};

TEST_F(DialogsTest, TheResultShowsTheGameAndLeadsToOneNewDealOrAReplay) {
  const EventRecorder<NewDealGameEvent> deals;
  const EventRecorder<RestartGameEvent> replays;
  SendEvent<HideAutoCollectEvent>();
  Open(GAME_RESULT, {.uiData = GameResultData{.UseTime = "05:00", .Moves = 150, .Score = 207}});
  EXPECT_THAT(Texts(), IsSupersetOf({"05:00", "150", "BEST"}));
  // The score is drawn with one image for a digit: 207 must give sprites ending in 2, 0 and 7, in
  // that order.
  std::vector<std::string> digits;
  for (Image* digit :
       UIKit::GetPanel(GAME_RESULT)->node()->FindBelow("score")->GetAllBelow<Image>()) {
    digits.push_back(digit->sprite->path());
  }
  EXPECT_THAT(digits, ElementsAre(EndsWith("_2.png"), EndsWith("_0.png"), EndsWith("_7.png")));

  // The point is kept, so the second tap hits the same spot even if the button has gone by then.
  // The two taps must still give one deal.
  const Vec2 ok = drive::ReachableButtons().back().point;
  game->Tap(ok);
  game->Tap(ok);
  game->Wait(0.5);
  game->Settle();
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].newDealType, SOLITAIRE_ENTRY_TYPE::VICTORY_SCREEN_OK);
  EXPECT_TRUE(CanPress("btn_undo"));

  Open(GAME_RESULT, {.uiData = GameResultData{.isBest = false}});
  EXPECT_THAT(Texts(), Not(Contains("BEST")));
  Press("btn_replay");
  EXPECT_EQ(replays.size(), 1u);
  EXPECT_FALSE(IsShowing(GAME_RESULT));
}

TEST_F(DialogsTest, TallDialogsEndBetweenTheBarsAndShrinkOnlyWhenTheyMust) {
  const struct {
    IVec2 screen;
    int notch;
    bool roomy;  // every dialog has its own size
  } screens[] = {{{720, 1280}, 0, false},
                 {{720, 1280}, 80, false},
                 {{960, 1280}, 0, false},
                 {{720, 1600}, 0, true}};
  const std::vector<std::string_view> ways[] = {{"btn_settings"},
                                                {"btn_settings", "btn_howToPlay"},
                                                {"btn_game", "btn_daily"},
                                                {"btn_game", "btn_statistics"},
                                                {"btn_themes"}};
  for (const auto& [screen, notch, roomy] : screens) {
    // Options take effect at a launch, so they are set before SitDown, which restarts the game for
    // this screen.
    options.screenSize = screen;
    options.topInset = notch;
    for (const auto& buttons : ways) {
      SCOPED_TRACE(fmt::format("{}x{} under {}: {}", screen.x, screen.y, notch, buttons.back()));
      SitDown();
      for (const std::string_view button : buttons) Press(button);
      const Rect top = *ScreenRect(UIKit::GetPanel(TOP_MENU)->node()->Find("bar"));
      const Rect menu = *ScreenRect(UIKit::GetPanel(GAME_MENU)->node()->Find("menu"));
      const Node* frame = UIKit::GetPanel(game->State().panels.back())->node()->FindBelow("frame");
      const Rect seen = *ScreenRect(frame);
      // y grows upwards, so the frame's lower edge must lie above the menu's upper edge, and its
      // upper edge below the top bar.
      EXPECT_GT(seen.min.y, menu.max.y);
      EXPECT_LT(seen.max.y, top.min.y);
      if (roomy) {
        // The height on screen equals the node's own height when nothing has scaled the dialog
        // down.
        EXPECT_NEAR(seen.Size().y, frame->Size().y, 0.5);
      }
    }
  }
}

TEST_F(DialogsTest, AWonDailyDealOffersOnlyTheWayBackToTheCalendar) {
  const EventRecorder<NewDealGameEvent> deals;
  GetModel<spider::SpiderGameModel>()->ChallengeTime = DateUtils::MakeDate(2024, 3, 10);
  Open(GAME_RESULT, {.uiData = GameResultData{.IsDaily = true}});
  EXPECT_FALSE(CanPress("btn_replay"));
  // With the replay button gone, the remaining one sits in the middle: 360 of 720.
  EXPECT_NEAR(drive::ReachableButtons().back().point.x, 360, 1);
  Press("btn_ok");
  EXPECT_TRUE(IsShowing(GAME_DAILY));
  EXPECT_THAT(deals, IsEmpty());
}

TEST_F(DialogsTest, TheFirstWandIsFreeAndTheNextTakesAWholeAd) {
  {
    // The block ends this recorder before SetUp restarts the game. The second run must still know
    // that the free wand is spent.
    const EventRecorder<UseMagicWandEvent> wands;
    Open(GAME_LOSE_PANEL);
    EXPECT_THAT(Texts(), Contains("FREE"));
    Press("btn_wand");
    EXPECT_EQ(wands.size(), 1u);
    EXPECT_FALSE(IsShowing(GAME_LOSE_PANEL));
  }
  SetUp();
  const EventRecorder<UseMagicWandEvent> wands;
  Open(GAME_LOSE_PANEL);
  EXPECT_THAT(Texts(), Not(Contains("FREE")));
  Press("btn_wand");
  // Closes the ad about half a second after the wand was pressed, too early to earn it. In the
  // second try some 4.5 seconds pass first, and the wand is granted.
  Press("btn_close");
  EXPECT_THAT(wands, IsEmpty()) << "the ad was cut short";

  game->Wait(1);
  Press("btn_wand");
  game->Wait(4);
  Press("btn_close");
  EXPECT_EQ(wands.size(), 1u);
  EXPECT_FALSE(IsShowing(GAME_LOSE_PANEL) || IsShowing(AD_LOADING_PANEL));
}

TEST_F(DialogsTest, ADeadEndIsClosedOrGivenUp) {
  const EventRecorder<CloseGameLosePanel> closings;
  const EventRecorder<GameLoseEvent> losses;
  const EventRecorder<NewDealGameEvent> deals;
  Open(GAME_LOSE_PANEL);
  Press("btn_close");
  EXPECT_THAT((std::array{closings.size(), losses.size(), deals.size()}), ElementsAre(1, 0, 0));

  Open(GAME_LOSE_PANEL);
  Press("btn_giveUp");
  // The counts run on from the first half: closings stays at 1, so giving up sends a loss and a
  // deal but no second closing.
  ASSERT_THAT((std::array{closings.size(), losses.size(), deals.size()}), ElementsAre(1, 1, 1));
  EXPECT_EQ(deals[0].newDealType, SOLITAIRE_ENTRY_TYPE::NoSolutionNewDeal);
  EXPECT_FALSE(GetModel<HallModel>()->FreeMagic);
}

TEST_F(DialogsTest, RateUsGoesBackToTheSettingsButARatingLeavesThemForGood) {
  Press("btn_settings");
  for (const char* answer : {"btn_later", "btn_feedback"}) {
    Press("btn_rateUs");
    Press(answer);
    EXPECT_TRUE(IsShowing(GAME_SETTING)) << answer;
  }
  EXPECT_FALSE(GetModel<UserModel>()->OpenRateUs);

  Press("btn_rateUs");
  Press("btn_rate");
  EXPECT_TRUE(GetModel<UserModel>()->OpenRateUs);
  // Feedback opened the mail link and rating the store page; btn_later opened nothing, so two
  // entries remain.
  EXPECT_THAT(GetDevice().openedUrls(),
              ElementsAre(StartsWith("mailto:"), EndsWith("id=com.vorqa.spider")));

  Open(GAME_APPRECIATE, {.level = UILevel::PopUI});
  Press("btn_later");
  EXPECT_FALSE(IsShowing(GAME_SETTING) || IsShowing(GAME_APPRECIATE));
}

TEST_F(DialogsTest, AQuestionRunsTheAnswerThatIsPressed) {
  std::string answers;
  const CommonQuestionTipPanelData question{.yesAction = [&] { answers += "y"; },
                                            .noAction = [&] { answers += "n"; }};
  // btn_close comes between the two answers and must add nothing, hence "ny".
  for (const char* button : {"btn_no", "btn_close", "btn_yes"}) {
    Open(PREFAB_COMMON_QUESTION_TIP, {.uiData = question});
    Press(button);
    EXPECT_FALSE(IsShowing(PREFAB_COMMON_QUESTION_TIP));
  }
  EXPECT_EQ(answers, "ny");
}

TEST_F(DialogsTest, TheDownloadQuestionIsSwitchedOffOnlyTogetherWithADownload) {
  // `downloads` is the running total after a step. The first tick is dropped because the dialog
  // closes without a download; the third step has both and ends the question.
  const struct {
    bool tick;
    const char* button;
    int downloads;
    bool asksAgain;
  } steps[] = {{true, "btn_close", 0, true},
               {false, "btn_download", 1, true},
               {true, "btn_download", 2, false}};
  int downloads = 0;
  for (const auto& step : steps) {
    Open(GAME_DOWNLOAD_TIP,
         {.uiData = DownloadTipData{.ResSize = 1.2f, .Action = [&] { ++downloads; }}});
    EXPECT_THAT(Texts(), Contains("This theme needs a download of 1.2 MB."));
    if (step.tick) Press("toggle_dontAsk");
    Press(step.button);
    EXPECT_EQ(downloads, step.downloads);
    EXPECT_EQ(GetModel<HallModel>()->IsShowDownloadTip, step.asksAgain);
  }
}

TEST_F(DialogsTest, TipsAndOverlaysCloseThemselvesOnTime) {
  // A tip with a text and a time of 0 falls back to 2 seconds, while one without a text closes at
  // once. The 10 in the last row is also the limit of Lifetime, so it means that the overlay
  // lasted the whole wait.
  const struct {
    const char* panel;
    UIData data;
    double seconds;
  } cases[] = {{COMMON_TIP, HintData{.TextID = "no_ads", .DispleyTime = 3}, 3},
               {COMMON_TIP, HintData{.TextID = "no_ads", .DispleyTime = 0}, 2},
               {COMMON_TIP, HintData{}, 0},
               {GAME_HINT_MENU, GameHintTipData{.Text = "Move"}, 1},
               {AD_LOADING_PANEL, {}, 5},
               {COMMON_LOADING, WaitingData{.CloseTime = 1}, 1},
               {COMMON_LOADING, {}, 10}};
  for (const auto& [panel, data, seconds] : cases) {
    EXPECT_NEAR(Lifetime(panel, data), seconds, 0.05) << panel;
  }
}

TEST_F(DialogsTest, AFailureNoticeTurnsTheAdOverlayIntoATip) {
  using namespace services;
  // The unary plus turns the lambdas into function pointers of one type; without it the braced
  // list would have no common element type.
  for (const auto fail : {+[] { SendEvent<InterstitialAdLoadFailedEvent>(); },
                          +[] { SendEvent<InterstitialAdShowFailedEvent>(); },
                          +[] { SendEvent<RewardAdShowFailedEvent>(); }}) {
    Open(AD_LOADING_PANEL);
    fail();
    game->Wait(0.5);
    EXPECT_THAT(game->State().panels, UnorderedElementsAre(TOP_MENU, GAME_MENU, COMMON_TIP));
    EXPECT_THAT(Texts(), Contains(StartsWith("No ad")));
    // Lets the tip run out, since the next pass compares the whole list of panels.
    game->Wait(2);
  }
}

TEST_F(DialogsTest, ATipThatIsShowingTakesTheNextTextAndLetsTapsThrough) {
  Open(GAME_HINT_MENU, {.uiData = GameHintTipData{.Text = "Move: 1/2", .ShowTime = 1.5}});
  // Arrives one second into the first tip's 1.5. By the check, two seconds later, that time would
  // be over, but the new one of 2^63 seconds has replaced it.
  Open(GAME_HINT_MENU, {.uiData = GameHintTipData{.Text = "Move: 2/2", .ShowTime = 0x1p63f}});
  Open(COMMON_TIP, {.uiData = HintData{.TextID = "no_ads"}});
  EXPECT_THAT(Texts(), IsSupersetOf({Matcher<std::string>("Move: 2/2"),
                                     Matcher<std::string>(StartsWith("No ad"))}));
  EXPECT_TRUE(CanPress("btn_undo"));
}

TEST_F(DialogsTest, ADelayedSpinnerHoldsTheInputBeforeItShows) {
  Open(COMMON_LOADING, {.uiData = WaitingData{.LoadType = ENUM_LOADING_TYPE::loading_delay}});
  // Open has let one second pass: input is already held, but there is no spinner. It must be there
  // after 1.1 seconds more.
  EXPECT_FALSE(GetScene().Find("spinner") || CanPress("btn_undo"));
  game->Wait(1.1);
  EXPECT_TRUE(GetScene().Find("spinner"));
}

}  // namespace
}  // namespace vorqa::test
