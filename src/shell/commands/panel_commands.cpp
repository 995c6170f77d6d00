/*
 * Opens panels through UIKit and, where a panel needs data, gathers it from the models as the
 * command runs. The settings rows carry command objects of their own; two of those commands are
 * defined here, and they close the settings panel before they open another.
 */
#include "shell/commands/panel_commands.h"

#include "framework/ui/ui_kit.h"
#include "shell/commands/setting_commands.h"
#include "shell/commands/statistics_commands.h"
#include "shell/models/hall_model.h"
#include "shell/records/panel_data.h"
#include "shell/records/tip_data.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {
namespace {

// Builds a row that shows a state and carries the command for its taps. `Command` must be
// default-constructible, since nothing is passed to it; it finds the present value by itself.
template <class Command>
SetItemData SwitchRow(SetItemType type, std::string key, bool isOn) {
  return {type, SetItemState::Toggle, std::move(key), std::make_shared<Command>(), isOn};
}

// The counterpart of SwitchRow for rows without a state: isOn is left at its default.
template <class Command>
SetItemData LinkRow(SetItemType type, std::string key) {
  return {type, SetItemState::Arrow, std::move(key), std::make_shared<Command>()};
}

}  // namespace

void OpenSettingsCommand::HandleEvent() {
  using enum SetItemType;
  // A snapshot for the first drawing of the switches; the commands in the rows work on the live
  // values, not on this copy.
  const SetPanelInfo now = GetModel<HallModel>()->GetAllSetToggle();
  const SetPanelData data{
      .ItemList1 = {SwitchRow<SetAdsCommand>(ads, "set_ads", now.Ads),
                    SwitchRow<SetSoundCommand>(sound, "set_sound", now.Sound),
                    SwitchRow<SetMovesCommand>(moves, "set_moves", now.Moves),
                    SwitchRow<SetRightHandCommand>(rightHand, "set_rightHand", now.RightHand)},
      .ItemList2 = {LinkRow<SetHowToPlayCommand>(howToPlay, "set_howToPlay"),
                    LinkRow<SetRateUsCommand>(rateUs, "set_rateUs"),
                    LinkRow<SetPrivacyCommand>(privacy, "set_privacy")},
      .MultipleRes = PanelRes::SET_SUIT_ITEM};
  UIKit::OpenPanel(PanelRes::GAME_SETTING, {.uiData = data});
}

void OpenDailyCommand::HandleEvent() {
  const DailyMap& wonDays = GetModel<HallModel>()->SpiderDailyChallenge;
  // Days enter the map only when won, so its size is the pass count. Without a won day
  // CompleteTime is just a default DateTime, and IsSucceed tells the two cases apart.
  const DailyPanelData data{.PassCount = static_cast<int>(wonDays.size()),
                            .IsSucceed = wonDay_.has_value(),
                            .CompleteTime = wonDay_.value_or(DateTime()),
                            .DataDic = wonDays};
  UIKit::OpenPanel(PanelRes::GAME_DAILY, {.openAction = PanelOpenAction::Fade, .uiData = data});
}

void OpenStatisticsCommand::HandleEvent() {
  const HallModel* hall = GetModel<HallModel>();
  // The records are looked up by suit count, hence 1, 2 and 4, whereas Type is the code of the
  // chosen suit count: 0, 1 or 2.
  const StatisticsPanelData data{.StaData1 = StatisticsTexts(hall->GetStatistics(1)),
                                 .StaData2 = StatisticsTexts(hall->GetStatistics(2)),
                                 .StaData3 = StatisticsTexts(hall->GetStatistics(4)),
                                 .Type = hall->NowSpiderSuitType};
  UIKit::OpenPanel(PanelRes::GAME_STATISTICS, {.uiData = data});
}

void SetHowToPlayCommand::HandleEvent() {
  // PageNum has to agree with the number of keys: six pages, six texts.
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

void ShowCommonTipCommand::HandleEvent() {
  UIKit::OpenPanel(PanelRes::COMMON_TIP, {.level = UILevel::AlwayTop,
                                          .openAction = PanelOpenAction::Normal,
                                          .uiData = HintData{.TextID = textId_}});
}

}  // namespace vorqa::shell
