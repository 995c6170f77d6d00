/*
 * Shows the figures of a won game and leads on from it. OnInit copies the passed GameResultData
 * into result_, which both fills the labels and later tells GoOn where to go. Each button first
 * sends its request and then calls Leave, which brings the menu back and closes the panel.
 */
#include "shell/dialogs/game_result.h"

#include "engine/template/fields.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "shell/commands/panel_commands.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/events/theme_events.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_game_model.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::shell {

void GameResult::OnInit(const UIData& uiData) {
  // If other data or none is passed, result_ keeps its initial values and the panel shows those.
  if (const auto* result = uiData.As<GameResultData>()) result_ = *result;
  AudioKit::PlaySound(AudioRes::GAME_VECTORY);
  Time->text = result_.UseTime;
  Moves->text = std::to_string(result_.Moves);
  Score->GetNumber("common/texture/number/game_result_{0}.png", result_.Score,
                   PanelRes::GAME_RESULT_NUMBER);
  Best->SetActive(result_.isBest);
  if (result_.IsDaily || result_.isPushMap) {
    ReplayBtn->SetActive(false);
    // With the replay button hidden, OK moves to x = 0 and keeps its height.
    OKBtn->SetAnchoredPosition({0, OKBtn->AnchoredPosition().y});
  }
}

void GameResult::OnClickBtn(int type) {
  switch (type) {
    case kReplay:
      SendEvent<RestartGameEvent>();
      return Leave();
    case kOk:
      GoOn();
      return Leave();
  }
}

// IsDaily is tested before isPushMap, so a result with both flags set opens the calendar, though
// the background update is still sent.
void GameResult::GoOn() {
  if (result_.isPushMap) SendEvent<MainBgUpdate>();
  if (result_.IsDaily) {
    SendCommand<OpenDailyCommand>(GetModel<spider::SpiderGameModel>()->ChallengeTime);
  } else if (result_.isPushMap) {
    UIKit::OpenPanel(PanelRes::PUSH_MAP_PANEL,
                     {.openAction = PanelOpenAction::Normal,
                      .uiData = themes::PushMapPanelData{.isFromResult = true}});
  } else {
    SendEvent(NewDealGameEvent{.newDealType = SOLITAIRE_ENTRY_TYPE::VICTORY_SCREEN_OK});
  }
}

void GameResult::Leave() {
  SendEvent<ShowMenuEvent>();
  // This has to be set before CloseSelf for the closing to take it into account.
  CloseAudio = false;
  CloseSelf();
}

void GameResult::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Time", Time);
  fields("Moves", Moves);
  fields("Score", Score);
  fields("Best", Best);
  fields("OKBtn", OKBtn);
  fields("ReplayBtn", ReplayBtn);
  fields.Action("OnClickBtn", this, &GameResult::OnClickBtn);
}

REGISTER_COMPONENT(GameResult);

}  // namespace vorqa::shell
