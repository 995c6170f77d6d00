#pragma once

#include <functional>

#include "engine/ui/controls.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::app {

/// The loading screen, which also asks for the privacy consent. It is shown before any bundle is
/// loaded, so not through UIKit.
class Loading final : public UIPanel, ICanSendCommand {
 public:
  /// Seconds.
  static constexpr float kFadeTime = 0.3f;

  /// Asks for the consent, and runs the action once it is given.
  void CheckPrivacy(std::function<void()> action);
  /// Fades the screen out and destroys it.
  void CloseLoading();

  void Describe(Fields& fields) override;

 private:
  void OnClickStart();
  void OnClickTog() { Tip->SetActive(false); }
  void OnClickPrivacy();
  void ShowConsent(bool show);

  Ref<Node> StartBtn;
  Ref<engine::Toggle> Toggle;
  Ref<Node> Load;
  Ref<Node> Tip;
  std::function<void()> callBack;
};

}  // namespace vorqa::app
