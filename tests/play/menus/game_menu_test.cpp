/*
 * Checks the menu over the table and what is reached from it: the play clock, restarts and new
 * deals, the reports from a journey, the back key and the debug tools. Tests press buttons as a
 * player would, with pauses for panels to open and close, and then compare the state of the game,
 * the open dialogs and the recorded events. Where timing itself is under test, buttons are pressed
 * without those pauses.
 */
#include "engine/device/device.h"
#include "play/menus/menu_test.h"
#include "shell/events/game_events.h"
#include "shell/events/web_events.h"
#include "shell/models/hall_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

class GameMenuTest : public MenuTest {
 protected:
  // Unlike Press, this leaves no pause between presses. A count of zero presses nothing.
  void Tap(std::string_view button, int times) {
    while (times-- > 0) game->Press(button);
  }

  /// Leaves the debug panel's tools open over the table.
  void OpenDebugTools() {
    Press({"btn_game"});
    // The debug panel takes ten quick taps; through Press they would be spread over four seconds.
    Tap("btn_debug", 10);
    Press({"btn_close", "btn_tools"});
  }
};

TEST_F(GameMenuTest, ItHoldsThePlayClockUntilItIsClosed) {
  SitDown();
  TapCard(spider::Stock);
  game->Wait(2.5);
  Press({"btn_game"});
  const std::int64_t held = Game().TimeCount;
  EXPECT_GT(held, 0);
  // Another panel opens and closes on top, and the menu below must go on holding the clock.
  Press({"btn_statistics", "btn_close"});
  game->Wait(3);
  EXPECT_EQ(Game().TimeCount, held);
  Press({"btn_close"});
  game->Wait(2);
  // The clock runs for 2.4 seconds after the close, 0.4 of them inside Press, so at least two
  // whole seconds are added; the exact count depends on the fraction left from before.
  EXPECT_GE(Game().TimeCount, held + 2);
}

TEST_F(GameMenuTest, ItRestartsAndDealsAClassicGame) {
  StartAndSettle();
  // A copy, so that it keeps the opening while the table changes.
  const spider::PileMap opening = Game().GameCards;
  // Changes the table, so that the restart has something to undo.
  TapCard(spider::Stock);
  game->Settle();
  Press({"btn_game"});
  // Outside a journey, the menu offers no way to the map.
  EXPECT_FALSE(CanPress("btn_map"));
  PressAndSettle({"btn_restart"});
  EXPECT_EQ(Game().GameCards, opening);

  PressAndSettle({"btn_game", "btn_newDeal"});
  EXPECT_NE(Game().GameCards, opening);

  const EventRecorder<shell::RandomGameEvent> shuffles;
  PressAndSettle({"btn_game", "btn_random"});
  EXPECT_EQ(shuffles.size(), 1);
  // The menu must have closed by itself after the shuffle.
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(GameMenuTest, InAJourneyItReportsTheDealThatIsLeftAndStaysOnTheJourney) {
  StartAndSettle();
  SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
  Journey().ClearWaitShowPhoto();
  game->Wait(0.1);
  PressAndSettle({"btn_pushMap", "btn_play"});
  ASSERT_TRUE(Game().IsPushMapLevel());

  // Started once the journey's level is on the table, so that only what follows is recorded.
  const EventRecorder<shell::WebJourneyReportEvent> reports;
  PressAndSettle({"btn_game", "btn_restart"});
  PressAndSettle({"btn_game", "btn_newDeal"});
  PressAndSettle({"btn_settings", "btn_suit2", "btn_yes"});
  std::vector<int> endings;
  for (const auto& report : reports) {
    // Of the reports, those of type 5 are compared. Their extra1 is 2 for the restart and 3 for
    // the new deal and for the change of suits.
    if (report.type == 5) endings.push_back(report.extra1);
  }
  EXPECT_THAT(endings, ElementsAre(2, 3, 3));
  EXPECT_TRUE(Game().IsPushMapLevel());

  Press({"btn_game"});
  // Both would lead away from the journey, so neither can be pressed here.
  EXPECT_FALSE(CanPress("btn_random") || CanPress("btn_daily"));
  Press({"btn_map"});
  // The map takes the menu's place and does not open on top of it.
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::PUSH_MAP_PANEL));
}

// The first press comes right after the launch, before there is a table.
TEST_F(GameMenuTest, TheBackKeyAsksOnceAndNotWhileLoading) {
  Launch();
  game->PressKey(Key::Back);
  game->Wait(0.5);
  // The log is searched instead of the open panels, so a question that came and went would be
  // found too.
  EXPECT_FALSE(log.Contains(PanelRes::QUIT_TIP));

  SitDown();
  int leavings = 0;
  GetDevice().onMoveToBackground = [&] { ++leavings; };
  const SoundRecorder sounds;
  game->PressKey(Key::Back);
  game->Wait(0.4);
  // With the question already open, a second press neither opens another nor closes it, and makes
  // no second sound.
  game->PressKey(Key::Back);
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::QUIT_TIP));
  EXPECT_EQ(sounds.size(), 1);
  Press({"btn_cancel"});
  EXPECT_EQ(leavings, 0);

  game->PressKey(Key::Back);
  game->Wait(0.4);
  // Pressed directly, to look before the panel has had time to close: the game leaves 0.4 seconds
  // later, not at once.
  game->Press("btn_yes");
  EXPECT_EQ(leavings, 0);
  game->Wait(0.4);
  EXPECT_EQ(leavings, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

// The pause of 1.5 seconds starts the count anew. Without that, the first tap of the second nine
// would be the tenth and open the panel.
TEST_F(GameMenuTest, TheDebugPanelTakesTenTapsInQuickSuccession) {
  SitDown();
  Press({"btn_game"});
  Tap("btn_debug", 9);
  game->Wait(1.5);
  Tap("btn_debug", 9);
  EXPECT_FALSE(IsShowing(PanelRes::GAME_TEST));
  Tap("btn_debug", 1);
  game->Wait(0.2);
  EXPECT_TRUE(IsShowing(PanelRes::GAME_TEST));
}

TEST_F(GameMenuTest, TheDebugJourneyButtonsWaitForTheJourney) {
  SitDown();
  OpenDebugTools();
  // Before the journey is unlocked, these must leave no trace in its data.
  Press({"btn_skipLevel", "btn_skipLevel", "btn_backLevel"});
  EXPECT_FALSE(Journey().HasUserData());
  EXPECT_FALSE(Journey().needShowTweenCompleteLevel);

  Press({"btn_unlockJourney", "btn_skipLevel", "btn_backLevel"});
  EXPECT_EQ(Journey().completeLevel(), 1);
  // From 1, five skips reach level 6, where photo 2 is unlocked.
  Tap("btn_skipLevel", 5);
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1", "2"));
  // Stepping back to 5 takes photo 2 away again, and the restart shows that this was stored.
  Press({"btn_backLevel"});

  SitDown();
  EXPECT_EQ(Journey().completeLevel(), 5);
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1"));
  EXPECT_EQ(Journey().lastUnlockImgId.Value(), "1");
  EXPECT_EQ(Journey().waitShowPhoto.Value(), "");
}

TEST_F(GameMenuTest, TheDebugPanelWinsTheDeal) {
  StartAndSettle();
  OpenDebugTools();
  Press({"btn_victory", "btn_tools"});
  EXPECT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); }));
  // A win by the debug button counts in the statistics and unlocks the journey, as a played one
  // does.
  EXPECT_EQ(GetModel<shell::HallModel>()->GetPlayerTotalWinCount(), 1);
  EXPECT_TRUE(Journey().IsPushMapUnlocked());
}

TEST_F(GameMenuTest, TheLevelPanelNamesTheNextDeal) {
  SitDown();
  // Opened before the deal changes, so its texts have to follow to the new level.
  UIKit::OpenPanel(PanelRes::SHOW_LEVEL_NAME, {.level = UILevel::Tip});
  PressAndSettle({"btn_game", "btn_newDeal"});
  EXPECT_THAT(Texts(), IsSupersetOf({Levels().CurLevel.FileName, Levels().GetCurLevelArry()}));
}

TEST_F(GameMenuTest, EitherButtonClosesTheNoNetworkNotice) {
  SitDown();
  for (const char* button : {"btn_ok", "btn_close"}) {
    UIKit::OpenPanel(PanelRes::NO_NETWORK_PANEL);
    // OpenPanel does not wait as Press does, so the panel gets the same 0.4 seconds here.
    game->Wait(0.4);
    Press({button});
    EXPECT_THAT(Dialogs(), IsEmpty()) << button;
  }
}

}  // namespace
}  // namespace vorqa::test
