/*
 * Shows one rule page at a time: its text, its picture, the arrows and the dots, all derived from
 * the page number. Turning a page hides the old picture, moves the number and redraws the rest.
 */
#include "shell/panels/settings/rule_panel.h"

#include "engine/animation/animator.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/localization/localization.h"
#include "shell/records/panel_data.h"
#include "shell/tables/audio_res.h"

namespace vorqa::shell {
namespace {

constexpr char kSpeed[] = "sp";
/// A picture stands still this long, so that the eye finds it before it moves.
constexpr float kStillSeconds = 0.5f;

}  // namespace

void RulePanel::OnInit(const UIData& uiData) {
  // UpdateView dereferences the panel data unchecked, so it may run only when the data has the
  // right type.
  if (uiData.As<RulePanelData>()) UpdateView();
}

void RulePanel::OnClickBtn(int type) {
  if (type == kClose) Back();
  if (type == kPrevious) TurnPage(-1);
  if (type == kNext) TurnPage(1);
}

void RulePanel::TurnPage(int step) {
  AudioKit::PlaySound(AudioRes::BTN_CLICK);
  // Must come before the step, while page still points to the picture on show.
  RuleObj.at(page - 1)->SetActive(false);
  page += step;
  UpdateView();
}

void RulePanel::UpdateView() {
  const RulePanelData& data = *Data<RulePanelData>();
  Explain->text = Localization::GetString(data.TextKey.at(page - 1));
  ShowPicture(RuleObj.at(page - 1));
  // Hiding the arrows at both ends keeps page within 1 to PageNum. TextKey and RuleObj need an
  // entry for each of those pages, or at() throws.
  LeftArrow->SetActive(page > 1);
  RightArrow->SetActive(page < data.PageNum);
  for (int number = 1; Node * dot : img_pointPageBgs) {
    dot->SetActive(number <= data.PageNum);
    dot->Children().front()->SetActive(number == page);
    ++number;
  }
}

void RulePanel::ShowPicture(Node* picture) {
  picture->SetActive(true);
  // Ends the previous page's wait even when the new picture has no animator.
  seq.Kill();
  Animator* animator = picture->Get<Animator>();
  if (!animator) return;
  animator->SetFloat(kSpeed, 0);
  seq = tween::After(animator, kStillSeconds, [animator] { animator->SetFloat(kSpeed, 1); });
}

void RulePanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Explain", Explain);
  fields("LeftArrow", LeftArrow);
  fields("RightArrow", RightArrow);
  fields("RuleObj", RuleObj);
  fields("img_pointPageBgs", img_pointPageBgs);
  fields.Action("OnClickBtn", this, &RulePanel::OnClickBtn);
}

REGISTER_COMPONENT(RulePanel);

}  // namespace vorqa::shell
