#pragma once

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_text.h"
#include "framework/ui/ui_panel.h"

// Texts that show for a while and take no input. Opening one that is showing replaces its text.
namespace vorqa::shell {

/// A short notice over everything else; opened with HintData.
class CommonTip final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnOpen(const UIData& uiData) override;

  Ref<LocalizationText> Text;
  Ref<CanvasGroup> canvas;
  Tween closing_;
};

/// Says what the table's hint is showing; opened with GameHintTipData.
class GameHintTip final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnOpen(const UIData& uiData) override;

  Ref<Label> Num;
  Tween closing_;
};

}  // namespace vorqa::shell
