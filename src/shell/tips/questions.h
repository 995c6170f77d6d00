#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "shell/records/tip_data.h"

namespace vorqa::shell {

/// A question, or without answers a notice; opened with CommonQuestionTipPanelData.
class CommonQuestionTipPanel final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void OnClickYes() { Answer(question_.yesAction); }
  void OnClickNo() { Answer(question_.noAction); }
  void OnClickClose() { CloseSelf(); }
  void Answer(const std::function<void()>& action);

  CommonQuestionTipPanelData question_;
  Ref<Label> text_des;
  Ref<Node> btn_yes, btn_no;
  /// The row of both buttons.
  Ref<Node> answers;
};

/// Asks before a theme is downloaded; opened with DownloadTipData.
class DownloadTip final : public UIPanel, ICanSendCommand {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kClose = 0, kToggle = 1, kDownload = 2 };

  void OnInit(const UIData& uiData) override;
  void OnClickBtn(int type);

  DownloadTipData download_;
  Ref<Label> SizeText;
  /// On for never asking again.
  Ref<Toggle> Switch;
};

}  // namespace vorqa::shell
