#pragma once

#include <string_view>

#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

// Panels that hold the input while the player waits.
namespace vorqa::shell {

/// Shows while an ad is being prepared, and gives up by itself.
class AdLoadingPanel final : public UIPanel, ICanRegisterEvent, ICanSendCommand {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  template <class Failure>
  void GiveUpOn(std::string_view logLine);
  void OnClickClose() { CloseSelf(); }
};

/// A spinner; opened with or without WaitingData.
class WaitingLayer final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void ShowParts(bool spinner, bool mask);

  Ref<Node> ImgObj;
  Ref<Node> MaskBlack;
};

}  // namespace vorqa::shell
