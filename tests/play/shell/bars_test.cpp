/*
 * Checks the top bar and the menu of a started game by changing models, sending commands and
 * events, and reading back texts, sizes and buttons. Recorders count the events that a press
 * sends. Where a panel moves or swaps its buttons, a frame or half a second passes before the
 * check.
 */
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "framework/ui/ui_kit.h"
#include "play/play_test.h"
#include "services/platform/platform.h"
#include "shell/commands/setting_commands.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/tables/panel_res.h"
#include "spider/events.h"
#include "spider/model/spider_game_model.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace ::testing;

class BarsTest : public PlayTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(BarsTest, TheTopBarFollowsTheGameAndTheMovesSetting) {
  auto* model = GetModel<spider::SpiderGameModel>();
  model->Score.SetValue(340);
  model->Moves.SetValue(58);
  // 252 seconds are 4 * 60 + 12, hence 04:12.
  model->TimeCount.SetValue(252);
  EXPECT_THAT(Texts(), IsSupersetOf({"340", "04:12", "58"}));

  SendCommand<SetMovesCommand>();
  // The labels must go together with their numbers while the score stays; the same command sent
  // again brings them back.
  EXPECT_THAT(Texts(), AllOf(Contains("340"), Each(Not(AnyOf("04:12", "58", "TIME", "MOVES")))));
  SendCommand<SetMovesCommand>();
  EXPECT_THAT(Texts(), IsSupersetOf({"340", "04:12", "58"}));
}

TEST_F(BarsTest, TheTopBarGrowsToClearANotch) {
  const Node* bar = UIKit::GetPanel(PanelRes::TOP_MENU)->node()->Find("bar");
  const Node* score = bar->FindBelow("score");
  const float scoreY = ScreenCenter(score)->y;
  EXPECT_EQ(bar->Size(), Vec2(720, 112));

  GetDevice().safeAreaTopInset = 90;
  // Read after the device's inset is set, since this is the amount by which the bar must grow. y
  // points up, so the score drops by as much.
  const float inset = services::Platform::Instance().GetSafeAreaMaxY();
  SendEvent<UpdateSafeArea>();
  game->Step();
  EXPECT_EQ(bar->Size(), Vec2(720, 112 + inset));
  EXPECT_NEAR(ScreenCenter(score)->y, scoreY - inset, 0.1);
}

TEST_F(BarsTest, TheMenuGivesWayToAutomaticCollectionAndComesBack) {
  const EventRecorder<GameHintEvent> hints;
  const EventRecorder<GameUndoEvent> undos;
  const EventRecorder<AutoCollectionEvent> collections;
  game->Press("btn_hint");
  EXPECT_THAT((std::array{hints.size(), undos.size()}), ElementsAre(1, 0));
  game->Press("btn_undo");
  EXPECT_EQ(undos.size(), 1u);
  EXPECT_FALSE(CanPress("btn_auto"));

  SendEvent<ShowAutoCollectEvent>();
  game->Wait(0.5);
  EXPECT_FALSE(CanPress("btn_undo"));
  game->Press("btn_auto");
  EXPECT_EQ(collections.size(), 1u);

  SendEvent<HideAutoCollectEvent>();
  // Hiding the collect button does not restore the menu by itself: until ShowMenuEvent neither
  // button can be pressed.
  EXPECT_FALSE(CanPress("btn_auto") || CanPress("btn_undo"));
  SendEvent<ShowMenuEvent>();
  EXPECT_TRUE(CanPress("btn_undo"));
}

TEST_F(BarsTest, AJourneyDealHasItsOwnButtonsAndNoThemes) {
  // Set before the deal event, so that the deal starts as a journey.
  GetModel<spider::SpiderGameModel>()->IsPushMap.SetValue(true);
  SendEvent<spider::StartDealCardEvent>();
  EXPECT_TRUE(GetScene().Find("ctn_pushMapMenuBtn"));
  EXPECT_FALSE(GetScene().Find("ctn_play"));

  game->Press("btn_themes");
  game->Wait(0.5);
  EXPECT_THAT(Texts(), Contains("Themes can’t be changed during a journey."));
  EXPECT_FALSE(CanPress("btn_yes") || CanPress("btn_no"));
  game->Press("btn_close");
  game->Wait(0.5);
  game->Press("btn_game");
  EXPECT_TRUE(UIKit::GetPanel(PanelRes::QUIT_MENU));
}

}  // namespace
}  // namespace vorqa::test
