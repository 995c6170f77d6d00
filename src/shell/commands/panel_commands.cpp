#include "shell/commands/panel_commands.h"

#include "framework/ui/ui_kit.h"
#include "shell/commands/statistics_commands.h"
#include "shell/models/hall_model.h"
#include "shell/panels/panel_data.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {

void OpenStatisticsCommand::HandleEvent() {
  const HallModel* hall = GetModel<HallModel>();
  const StatisticsPanelData data{.StaData1 = StatisticsTexts(hall->GetStatistics(1)),
                                 .StaData2 = StatisticsTexts(hall->GetStatistics(2)),
                                 .StaData3 = StatisticsTexts(hall->GetStatistics(4)),
                                 .Type = hall->NowSpiderSuitType};
  UIKit::OpenPanel(PanelRes::GAME_STATISTICS, {.uiData = data});
}

void SetHowToPlayCommand::HandleEvent() {
  const RulePanelData data{.PageNum = 6,
                           .TextKey = {"spider_rule_1", "spider_rule_2", "spider_rule_3",
                                       "spider_rule_4", "spider_rule_5", "spider_rule_6"}};
  UIKit::ClosePanel(PanelRes::GAME_SETTING, {.pushStack = true});
  UIKit::OpenPanel(PanelRes::GAME_RULE, {.uiData = data});
}

void SetRateUsCommand::HandleEvent() {
  UIKit::ClosePanel(PanelRes::GAME_SETTING, {.pushStack = true});
  UIKit::OpenPanel(PanelRes::GAME_APPRECIATE);
}

}  // namespace vorqa::shell
