/*
 * Runs the dialog for a deal without useful moves: OnInit picks the badge that shows the wand's
 * price, and the buttons lead to a wand, a new deal or a plain close. Both ways of paying for the
 * wand end in GrantWand, which sends the wand event and closes the panel.
 */
#include "shell/dialogs/game_lose_panel.h"

#include "engine/template/fields.h"
#include "framework/ui/ui_kit.h"
#include "services/ads/ad_commands.h"
#include "shell/commands/player_commands.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/models/hall_model.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {
namespace {

/// Needs no panel, because an ad's reward may come after that has gone.
void GrantWand() {
  ICanSendEvent::SendEvent<UseMagicWandEvent>();
  UIKit::ClosePanel(UIKit::GetPanel(PanelRes::GAME_LOSE_PANEL));
}

}  // namespace

void GameLosePanel::OnInit(const UIData&) {
  const bool usedFreeWand = GetModel<HallModel>()->FreeMagic;
  Free->SetActive(!usedFreeWand);
  Ad->SetActive(usedFreeWand);
  UIKit::Preload(PanelRes::GAME_MAGIC_WAND);
}

void GameLosePanel::OnClickBtn(int type) {
  switch (type) {
    case kGiveUp:
      return GiveUp();
    case kMagicWand:
      return AskForWand();
    case kClose:
      CloseSelf();
      return SendEvent<CloseGameLosePanel>();
  }
}

void GameLosePanel::AskForWand() {
  // The visible badge decides, not FreeMagic, so the player pays the price that was shown when the
  // panel opened.
  if (Free->IsActiveSelf()) {
    SendCommand<ChangeFreeMagicCommand>();
    GrantWand();
  } else {
    // GrantWand is handed over as a plain function, so the pending ad holds no pointer to this
    // panel.
    SendCommand<services::TryShowRewardAdCommand>(services::ENUM_AD_LOCATION::UseMagicWandReward,
                                                  GrantWand);
  }
}

void GameLosePanel::GiveUp() {
  SendEvent<GameLoseEvent>();
  SendEvent(NewDealGameEvent{.newDealType = SOLITAIRE_ENTRY_TYPE::NoSolutionNewDeal});
  SendEvent<ShowMenuEvent>();
  CloseSelf();
}

void GameLosePanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Free", Free);
  fields("Ad", Ad);
  fields.Action("OnClickBtn", this, &GameLosePanel::OnClickBtn);
}

REGISTER_COMPONENT(GameLosePanel);

}  // namespace vorqa::shell
