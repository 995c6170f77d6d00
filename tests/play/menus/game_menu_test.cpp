#include "engine/device/device.h"
#include "play/menus/menu_test.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameMenuTest : public MenuTest {
 protected:
  void Tap(std::string_view button, int times) {
    while (times-- > 0) game->Press(button);
  }

  /// Leaves the debug panel's tools open over the table.
  void OpenDebugTools() {
    Press({"btn_game"});
    Tap("btn_debug", 10);
    Press({"btn_close", "btn_tools"});
  }

  static themes::PushMapActivityModel& Journey() {
    return *GetModel<themes::PushMapActivityModel>();
  }
};

TEST_F(GameMenuTest, TheBackKeyAsksOnceAndNotWhileLoading) {
  Launch();
  game->PressKey(Key::Back);
  game->Wait(0.5);
  EXPECT_FALSE(log.Contains(PanelRes::QUIT_TIP));

  SitDown();
  int leavings = 0;
  GetDevice().onMoveToBackground = [&] { ++leavings; };
  const SoundRecorder sounds;
  game->PressKey(Key::Back);
  game->Wait(0.4);
  game->PressKey(Key::Back);
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::QUIT_TIP));
  EXPECT_EQ(sounds.size(), 1);
  Press({"btn_cancel"});
  EXPECT_EQ(leavings, 0);

  game->PressKey(Key::Back);
  game->Wait(0.4);
  game->Press("btn_yes");
  EXPECT_EQ(leavings, 0);
  game->Wait(0.4);
  EXPECT_EQ(leavings, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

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
  Press({"btn_skipLevel", "btn_skipLevel", "btn_backLevel"});
  EXPECT_FALSE(Journey().HasUserData());
  EXPECT_FALSE(Journey().needShowTweenCompleteLevel);

  Press({"btn_unlockJourney", "btn_skipLevel", "btn_backLevel"});
  EXPECT_EQ(Journey().completeLevel(), 1);
  Tap("btn_skipLevel", 5);
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1", "2"));
  Press({"btn_backLevel"});

  SitDown();
  EXPECT_EQ(Journey().completeLevel(), 5);
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1"));
  EXPECT_EQ(Journey().lastUnlockImgId.Value(), "1");
  EXPECT_EQ(Journey().waitShowPhoto.Value(), "");
}

TEST_F(GameMenuTest, EitherButtonClosesTheNoNetworkNotice) {
  SitDown();
  for (const char* button : {"btn_ok", "btn_close"}) {
    UIKit::OpenPanel(PanelRes::NO_NETWORK_PANEL);
    game->Wait(0.4);
    Press({button});
    EXPECT_THAT(Dialogs(), IsEmpty()) << button;
  }
}

}  // namespace
}  // namespace vorqa::test
