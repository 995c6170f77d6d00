/*
 * Lets the player pick a suit type in the settings and then asks whether to deal with it.
 * SetSuitItem marks the type held by HallModel, and a different choice swaps the settings for the
 * question and sends the change as a command. ChooseSuitTip either goes back or clears the panel
 * stack and requests a new deal.
 */
#include "shell/panels/settings/suit_choice.h"

#include "engine/template/fields.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_kit.h"
#include "shell/commands/deal_requests.h"
#include "shell/commands/setting_commands.h"
#include "shell/models/hall_model.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {

void SetSuitItem::Awake() {
  clickType = GetModel<HallModel>()->NowSpiderSuitType;
  Mark(clickType);
  SuitNumber->text = Localization::GetString("spider_suits");
}

void SetSuitItem::OnClick(int type) {
  if (type == clickType) return;
  Mark(type);
  // Pushing the settings onto the stack is what lets the cancel answer return to them through
  // Back.
  UIKit::ClosePanel(PanelRes::GAME_SETTING, {.pushStack = true});
  UIKit::OpenPanel(PanelRes::CHOOSE_SUIT_TIP);
  SendCommand<ChangeSpiderSuitCommand>(type);
}

void SetSuitItem::Mark(int type) {
  // The type doubles as an index into Green: type 1 lights the second mark and turns the others
  // off. A type beyond the list leaves none lit.
  for (int index = 0; index < std::ssize(Green); ++index) Green[index]->SetActive(index == type);
}

void SetSuitItem::Describe(Fields& fields) {
  fields("SuitNumber", SuitNumber);
  fields("Green", Green);
  fields.Action("OnClick", this, &SetSuitItem::OnClick);
}

void ChooseSuitTip::OnClickBtn(int type) {
  if (type == kDeal) Deal();
  if (type == kCancel) Back();
}

void ChooseSuitTip::Deal() {
  // The settings that were set aside would otherwise come back behind some later dialog.
  UIKit::ClearUIPanelStack();
  CloseAudio = false;
  SendCommand<RequestNewDealCommand>(SOLITAIRE_ENTRY_TYPE::ChangeType);
  CloseSelf();
}

void ChooseSuitTip::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields.Action("OnClickBtn", this, &ChooseSuitTip::OnClickBtn);
}

REGISTER_COMPONENT(SetSuitItem);
REGISTER_COMPONENT(ChooseSuitTip);

}  // namespace vorqa::shell
