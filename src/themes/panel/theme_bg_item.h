#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "framework/ui/scale_ani_btn.h"
#include "services/images/load_image_helper.h"
#include "shell/events/theme_events.h"

namespace vorqa::themes {

/// A cell of the theme panel. It shows a background, card back or card face and what it takes to
/// get it, and chooses it on a tap. The grid may give it another entry at any time, so whatever
/// finishes later carries the theme that it was started for.
class ThemeBgItem final : public Behaviour, IController {
 public:
  /// Shows the entry at a position of the grid, counted from 0.
  void SetIndex(int position);
  int Position() const { return nowIndex - 1; }

  void Describe(Fields& fields) override;

 private:
  // Showing, in theme_bg_item.cpp
  void Awake() override;
  void UpdateBgView(const shell::ThemeBgConfig& background);
  void UpdateCardBackView(const shell::ThemeCardBackConfig& back);
  void UpdateFaceView(const shell::ThemeCardFaceConfig& face);
  void LoadPreview(const std::string& url);
  void UpdateLightEvent(const shell::ThemeBgUpdateLight& event);
  void UpdateLight();
  void ShowMarks(bool isChosen, bool isAvailable, bool isLocked);
  services::LoadImageMgr::OnProgress ProgressDisplay();
  void UpdateSlider(float progress);

  // Choosing, in theme_bg_item_choice.cpp
  void OnClickItem();
  void ChooseBackground(const shell::ThemeBgConfig& background);
  void ChooseCardFace(const shell::ThemeCardFaceConfig& face);
  void AskToDownload(float megabytes, std::function<void()> download);
  void DownloadRes(const shell::ThemeBgConfig& background);
  void DownloadCardFace(const shell::ThemeCardFaceConfig& face, int key);
  static void OnReward(const shell::ThemeBgConfig& background);
  static bool IsLocked(const shell::ThemeBgConfig& background);

  // The entry shown; null in a cell of another kind, or when the catalogue lacks the key.
  const shell::ThemeBgConfig* Background() const;
  const shell::ThemeCardBackConfig* CardBack() const;
  const shell::ThemeCardFaceConfig* CardFace() const;

  shell::ThemeItemType itemType = shell::ThemeItemType::bg;
  Ref<RawImage> Bg;  // the preview
  Ref<Node> Light;   // around the current choice
  Ref<Node> TogObj;  // the empty place of the check mark: a tap chooses at once
  Ref<Node> Check;
  Ref<Node> Download;
  Ref<Node> Play;  // marks an animated background
  Ref<Node> img_ad;
  Ref<Slider> Progress;
  Ref<ScaleAniBtn> button_;
  Ref<services::LoadImageHelper> loader_;

  int nowIndex = 0;  // the key in the catalogue
};

}  // namespace vorqa::themes
