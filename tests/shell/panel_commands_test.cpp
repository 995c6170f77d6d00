/*
 * Sends the commands that open panels and checks which panel is open and what data it received.
 * Blank templates stand in the asset cache under the real panel paths, so layouts play no part.
 */
#include "shell/commands/panel_commands.h"

#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/ui/ui_kit.h"
#include "shell/models/hall_model.h"
#include "shell/records/panel_data.h"
#include "shell/tables/panel_res.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;

struct BlankPanel : UIPanel {};
REGISTER_COMPONENT(BlankPanel);

class PanelCommandsTest : public GameTest {
 protected:
  PanelCommandsTest() {
    using namespace PanelRes;
    // The templates have to be cached before a command opens one of these paths, so this is done
    // in the constructor.
    for (const char* path : {GAME_SETTING, GAME_RULE, GAME_APPRECIATE, GAME_STATISTICS}) {
      AssetBundleManager::Instance().AddAssetCache(
          path, std::make_shared<Template>(path, R"({"BlankPanel":{}})"));
    }
  }
};

TEST_F(PanelCommandsTest, TheStatisticsOpenOnTheChosenSuitCount) {
  // SetStatistics takes a number of suits, while NowSpiderSuitType is an index: 2 stands for four
  // suits.
  GetModel<HallModel>()->SetStatistics(4, {.GamesWon = 2, .GamesPlayed = 3});
  GetModel<HallModel>()->NowSpiderSuitType = 2;
  SendCommand<OpenStatisticsCommand>();
  const UIPanel* panel = UIKit::GetPanel(PanelRes::GAME_STATISTICS);
  ASSERT_TRUE(panel);
  const auto* data = panel->Info().Data.As<StatisticsPanelData>();
  EXPECT_EQ(data->Type, 2);
  // No two-suit game has been played, so even the number of wins is a dash.
  EXPECT_EQ(data->StaData2.at(0), "-");
  EXPECT_EQ(data->StaData3.at(0), "2");
}

TEST_F(PanelCommandsTest, TheRulesAndRateUsLeadBackToTheSettings) {
  const auto leadsBack = [](AbstractCommand&& command, const char* path) {
    SendCommand(command);
    // The settings must have given way to the target panel before going back can prove anything.
    // The second call below relies on the first one having returned to the settings.
    if (UIKit::GetPanel(PanelRes::GAME_SETTING) || !UIKit::GetPanel(path)) return false;
    UIKit::Back(path);
    return UIKit::GetPanel(PanelRes::GAME_SETTING) != nullptr;
  };
  UIKit::OpenPanel(PanelRes::GAME_SETTING);
  EXPECT_TRUE(leadsBack(SetHowToPlayCommand(), PanelRes::GAME_RULE));
  EXPECT_TRUE(leadsBack(SetRateUsCommand(), PanelRes::GAME_APPRECIATE));
}

}  // namespace
}  // namespace vorqa::test
