#pragma once

#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// Asks whether to leave the game, which then goes on in the background.
class QuitPanel final : public UIPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Choice { kCancel, kQuit };

  void OnClickBtn(int type);
};

/// Opens the quit question on the back key, once the loading screen is gone.
class PanelPhysics final : public Behaviour {
 public:
  explicit PanelPhysics(Node* loadingScreen) : loadingScreen_(loadingScreen) {}

 private:
  void Update() override;

  Ref<Node> loadingScreen_;
};

}  // namespace vorqa::shell
