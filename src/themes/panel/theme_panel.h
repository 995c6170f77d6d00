#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "framework/localization/localization_text.h"
#include "framework/ui/ui_panel.h"
#include "services/images/load_image_helper.h"
#include "shell/events/theme_events.h"
#include "themes/panel/super_scroll_view.h"

namespace vorqa::themes {

enum class ThemePanelType { backGround, cardBack, cardFace };

/// Offers backgrounds, card backs and card faces on three tabs. Its cells store a choice at once;
/// the panel has the table redrawn when it closes.
class ThemePanel final : public UIPanel, IController {
 public:
  /// Downloads background pictures, one at a time.
  Ref<services::LoadImageHelper> loadImageHelper;

  /// It is about to close, and will not pass on another choice.
  bool HasRedrawn() const { return hasRedrawn_; }

  void Describe(Fields& fields) override;

 private:
  static constexpr int kUnchanged = -1;

  void OnInit(const UIData& uiData) override;
  void OnClose() override;
  void InitThemeCount();
  void OnClickTopBtn(int type);
  void OnClickClose();
  void UpdateView();
  void UpdateChooseData(const shell::ThemeChoose& event);
  void Leave();

  // By tab
  std::vector<Ref<Node>> TypeObj;
  std::vector<Ref<LocalizationText>> ThemeText;
  std::vector<Ref<SuperScrollView>> Containers;
  std::vector<std::shared_ptr<Sprite>> lightIcon;

  Ref<Node> MoveBtn;  // lies under the current tab
  Ref<LocalizationText> ObjText;
  Ref<Image> ObjImage;
  Color tabColor_, currentTabColor_;

  ThemePanelType navType = ThemePanelType::backGround;
  // Since the panel opened
  int NowChooseBgId = kUnchanged;
  int NowChooseCardBackId = kUnchanged;
  int NowChooseCardFaceId = kUnchanged;
  bool hasRedrawn_ = false;
};

}  // namespace vorqa::themes
