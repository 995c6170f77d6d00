/*
 * Shows one of three lists of statistics from the panel's record in a fixed set of labels. Tabs
 * count from 0 while curType counts from 2, and kFirstTabType converts between them. ShowTab sets
 * curType first, because Values picks the list by it and ShowValues draws what Values returns. A
 * reset goes out as a command, and the new lines come back through an event that is listened to
 * from OnInit until OnClose.
 */
#include "shell/panels/settings/statistics_panel.h"

#include <array>

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "shell/commands/statistics_commands.h"
#include "shell/records/panel_data.h"
#include "shell/tables/audio_res.h"

namespace vorqa::shell {
namespace {

constexpr int kFirstTabType = 2;
constexpr float kTabPitch = 202;
constexpr float kSlideSeconds = 0.2f;
constexpr Color kShownTitle = Color::Rgb(0xFFFFFF);
constexpr Color kOtherTitle = Color::Rgb(0x784224);

}  // namespace

void StatisticsPanel::OnInit(const UIData& uiData) {
  const StatisticsPanelData* data = uiData.As<StatisticsPanelData>();
  if (!data) return;
  ShowTab(data->Type);
  RegisterEvent<&StatisticsPanel::OnResetStatistics>(this);
}

void StatisticsPanel::OnClose() { UnRegisterEvent<&StatisticsPanel::OnResetStatistics>(this); }

// The argument is a tab index, not a type code: index 1 compares as 3 with curType. Tapping the
// shown tab plays the sound but starts no slide.
void StatisticsPanel::OnClickTopBtn(int type) {
  AudioKit::PlaySound(AudioRes::PAGE_CHANGE);
  if (kFirstTabType + type != curType) ShowTab(type);
}

void StatisticsPanel::OnClickReset() {
  AudioKit::PlaySound(AudioRes::BTN_CLICK);
  SendCommand<ResetStatisticsCommand>(curType);
}

void StatisticsPanel::OnResetStatistics(const ResetStatisticsEvent& event) {
  // The new lines replace those in the record, not just the label texts, so they are still there
  // after switching to another tab and back.
  Values() = event.list;
  ShowValues();
}

void StatisticsPanel::ShowTab(int tab) {
  curType = kFirstTabType + tab;
  // The middle tab is the origin: tabs 0, 1 and 2 put the highlight at -202, 0 and 202.
  tween::LocalMoveX(MoveBtn, static_cast<float>(tab - 1) * kTabPitch, kSlideSeconds);
  for (int index = 0; Label * title : {CardText1, CardText2, CardText3}) {
    title->color = index++ == tab ? kShownTitle : kOtherTitle;
  }
  ShowValues();
}

void StatisticsPanel::ShowValues() {
  const std::vector<std::string>& values = Values();
  // A list whose length differs from the number of labels is not drawn at all, and the labels keep
  // their previous texts.
  if (values.size() != DataList.size()) return;
  for (std::size_t line = 0; line < values.size(); ++line) DataList[line]->text = values[line];
}

std::vector<std::string>& StatisticsPanel::Values() const {
  StatisticsPanelData& data = *Data<StatisticsPanelData>();
  // Type 4 gives index 2 and so StaData3. A type outside 2 to 4 makes at() throw
  // std::out_of_range.
  return *std::array{&data.StaData1, &data.StaData2, &data.StaData3}.at(curType - kFirstTabType);
}

void StatisticsPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("DataList", DataList);
  fields("CardText1", CardText1);
  fields("CardText2", CardText2);
  fields("CardText3", CardText3);
  fields("MoveBtn", MoveBtn);
  fields.Action("OnClickTopBtn", this, &StatisticsPanel::OnClickTopBtn);
  fields.Action("OnClickReset", this, &StatisticsPanel::OnClickReset);
  fields.Action("OnClickClose", this, &StatisticsPanel::OnClickClose);
}

REGISTER_COMPONENT(StatisticsPanel);

}  // namespace vorqa::shell
