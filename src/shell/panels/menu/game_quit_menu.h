#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::shell {

/// The game menu: the ways to another deal, and the statistics. It holds the play clock.
class GameQuitMenu final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void FitFrameToActions();

  void OnClickStatistics();
  void OnClickRestart();
  void OnClickNewDeal();
  void OnClickRandomGame();
  void OnClickDaily();
  void OnClickExit();
  void OnClickClose();
  void OnActiveTestClick();
  Routine ForgetTaps();

  /// Shown while today's challenge is not won.
  Ref<Node> RedDot;
  /// The actions of a classic deal only, and of a journey deal only.
  std::vector<Ref<Node>> NORMAL_LEVEL_SHOW_BTN, PUSH_MAP_SHOW_BTN;
  Ref<Node> Frame;
  Ref<Layout> Actions;
  /// Taps on the hidden way into the debug panel.
  int activeCount = 0;
};

}  // namespace vorqa::shell
