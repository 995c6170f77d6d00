#pragma once

#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "services/images/load_image_helper.h"
#include "shell/records/theme_records.h"

namespace vorqa::themes {

/// For PanelRes::REWARD_BG_EVENT_PANEL.
struct RewardBgEventPanelData : UIPanelData {
  shell::ThemeBgConfig bgData;
};

/// The bee's offer: a background, unlocked and put on the table for a rewarded ad.
class RewardBgEventPanel final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void OnClickBtn(int type);
  /// The reward, which comes when the panel is gone.
  static void ShowEnd(int backgroundId);

  Ref<RawImage> sBg;
  Ref<services::LoadImageHelper> loadImageHelper;
};

}  // namespace vorqa::themes
