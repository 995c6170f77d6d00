#pragma once

#include "engine/ui/label.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "shell/events/game_events.h"

namespace vorqa::shell {

/// The developers' short cuts, with the frame rate and the user id.
class GameTestPanel final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  void OnTest() { Panel->SetActive(!Panel->IsActiveSelf()); }
  void OnAutoCollection() { SendEvent<ShowAutoCollectEvent>(); }
  void OnVictoryClick();
  void OnUseMagicWand() { SendEvent<UseMagicWandEvent>(); }
  void ReduceUnlockPushMapLevel();
  void SkipPushMapLevel();
  void BackPushMapLevel();
  void OnClickClose() { CloseSelf(); }

  /// The buttons, which fold away.
  Ref<Node> Panel;
  Ref<Label> FPS, text_userId;
  /// The real time at which the frame rate was last shown, and the frames since.
  double m_lastUpdateShowTime = 0;
  int m_frames = 0;
};

/// Tells developers which deal is being laid out.
class ShowLevelName final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override { RegisterEvent<&ShowLevelName::OnShowLevel>(this); }
  void OnClose() override { UnRegisterEvent<&ShowLevelName::OnShowLevel>(this); }
  void OnShowLevel(const DebugShowLevelEvent& event);

  Ref<Label> Level, FileName, Version, LevelStrText;
};

}  // namespace vorqa::shell
