/*
 * Drives two panels that ask the player something and run a callback supplied by the opener. Each
 * copies its data when it opens, because the callbacks are needed later, when a button is clicked.
 * The template reaches the click handlers and controls through the names given in Describe.
 */
#include "shell/tips/questions.h"

#include "engine/template/fields.h"
#include "framework/audio/audio_kit.h"
#include "framework/localization/localization.h"
#include "shell/tables/audio_res.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::shell {

void CommonQuestionTipPanel::OnInit(const UIData& uiData) {
  if (const auto* question = uiData.As<CommonQuestionTipPanelData>()) question_ = *question;
  text_des->text = question_.des;
  // A button shows only if it has an action. With just a yesAction the row holds one button; with
  // neither action the whole row is hidden.
  btn_yes->SetActive(question_.yesAction != nullptr);
  btn_no->SetActive(question_.noAction != nullptr);
  answers->SetActive(question_.yesAction || question_.noAction);
}

// The action must not be empty, since calling an empty std::function throws; OnInit hides the
// button of a missing one. The action runs before the panel closes.
void CommonQuestionTipPanel::Answer(const std::function<void()>& action) {
  action();
  CloseSelf(/*isReport=*/false);
}

void CommonQuestionTipPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("text_des", text_des);
  fields("btn_yes", btn_yes);
  fields("btn_no", btn_no);
  fields("answers", answers);
  fields.Action("OnClickYes", this, &CommonQuestionTipPanel::OnClickYes);
  fields.Action("OnClickNo", this, &CommonQuestionTipPanel::OnClickNo);
  fields.Action("OnClickClose", this, &CommonQuestionTipPanel::OnClickClose);
}

void DownloadTip::OnInit(const UIData& uiData) {
  if (const auto* download = uiData.As<DownloadTipData>()) download_ = *download;
  SizeText->text = Localization::Format("download_tip_1", download_.ResSize);
}

// The number comes from the template and has to match Choice; other values do nothing.
void DownloadTip::OnClickBtn(int type) {
  switch (type) {
    case kDownload:
      // The switch is read only when the player goes on to download, so turning it on and then
      // closing sends no command.
      if (Switch->IsOn()) SendCommand<themes::ChangeDownloadTipCommand>();
      if (download_.Action) download_.Action();
      return CloseSelf();
    case kToggle:
      // Only the sound is played here, as the toggle holds its own state until the download.
      AudioKit::PlaySound(AudioRes::TOGGLE_CLICK);
      return;
    case kClose:
      return CloseSelf();
  }
}

void DownloadTip::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("SizeText", SizeText);
  fields("Switch", Switch);
  fields.Action("OnClickBtn", this, &DownloadTip::OnClickBtn);
}

REGISTER_COMPONENT(CommonQuestionTipPanel);
REGISTER_COMPONENT(DownloadTip);

}  // namespace vorqa::shell
