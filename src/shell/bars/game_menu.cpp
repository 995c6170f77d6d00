/*
 * Runs the in-game menu bar: events choose what it shows, and button taps leave it as commands,
 * events or opened panels. Start subscribes and sets the first state, and each new deal then swaps
 * two groups of buttons by the model's journey flag. Describe ties template names to the nodes and
 * click handlers, so the nodes must be bound before Start uses them.
 */
#include "shell/bars/game_menu.h"

#include "engine/template/fields.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_kit.h"
#include "shell/commands/panel_commands.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/records/tip_data.h"
#include "shell/tables/panel_res.h"
#include "spider/events.h"
#include "spider/model/spider_game_model.h"

namespace vorqa::shell {

void GameMenu::Start() {
  RegisterEvent<ShowMenuEvent>(this, [this](auto&) { ShowFace(Face::Menu); });
  RegisterEvent<ShowAutoCollectEvent>(this, [this](auto&) { ShowFace(Face::AutoCollect); });
  RegisterEvent<HideAutoCollectEvent>(this, [this](auto&) { ShowFace(Face::Nothing); });
  RegisterEvent<spider::StartDealCardEvent>(this, [this](auto&) { RefreshDealKind(); });
  // The event covers the deals that start later; this call covers the state already in the model.
  RefreshDealKind();
}

// Sets both nodes on each call, so at most one of them is active. Face::Nothing matches neither
// test and hides both.
void GameMenu::ShowFace(Face face) {
  MenuObj->SetActive(face == Face::Menu);
  AutoBtn->SetActive(face == Face::AutoCollect);
}

void GameMenu::RefreshDealKind() {
  ctn_pushMapMenuBtn->SetActive(IsJourneyDeal());
  ctn_play->SetActive(!IsJourneyDeal());
}

bool GameMenu::IsJourneyDeal() const {
  return GetModel<spider::SpiderGameModel>()->IsPushMapLevel();
}

void GameMenu::OnClickSettings() { SendCommand<OpenSettingsCommand>(); }

void GameMenu::OnClickDecorate() {
  // Themes are blocked during a journey deal, so the tap opens a notice that says so instead of
  // the theme panel.
  if (IsJourneyDeal()) {
    const CommonQuestionTipPanelData notice{.des = Localization::GetString("journey_block_theme")};
    UIKit::OpenPanel(PanelRes::PREFAB_COMMON_QUESTION_TIP, {.uiData = notice});
  } else {
    UIKit::OpenPanel(PanelRes::GAME_THEMES);
  }
}

void GameMenu::OnClickGame() { UIKit::OpenPanel(PanelRes::QUIT_MENU); }

void GameMenu::OnClickHint() { SendEvent<GameHintEvent>(); }

void GameMenu::OnClickUndo() { SendEvent<GameUndoEvent>(); }

void GameMenu::OnClickAutoCollect() { SendEvent<AutoCollectionEvent>(); }

void GameMenu::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("AutoBtn", AutoBtn);
  fields("MenuObj", MenuObj);
  fields("ctn_play", ctn_play);
  fields("ctn_pushMapMenuBtn", ctn_pushMapMenuBtn);
  fields.Action("OnClickSettings", this, &GameMenu::OnClickSettings);
  fields.Action("OnClickDecorate", this, &GameMenu::OnClickDecorate);
  fields.Action("OnClickGame", this, &GameMenu::OnClickGame);
  fields.Action("OnClickHint", this, &GameMenu::OnClickHint);
  fields.Action("OnClickUndo", this, &GameMenu::OnClickUndo);
  fields.Action("OnClickAutoCollect", this, &GameMenu::OnClickAutoCollect);
}

REGISTER_COMPONENT(GameMenu);

}  // namespace vorqa::shell
