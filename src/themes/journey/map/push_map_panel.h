#pragma once

#include "framework/ui/ui_panel.h"
#include "themes/journey/map/push_map_track.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::themes {

/// The journey map: it shows what the last win has earned and deals the next level. While it is
/// open the play clock stands still and the banner is held back.
class PushMapPanel final : public UIPanel, IController {
 public:
  /// Has the large pictures that the map shows when it opens now, its landscape and photos,
  /// decoded meanwhile.
  static void PreloadView();
  /// Rasterises the glyphs of one of the texts that opening the map shows first, ahead of the
  /// opening; false once all are done. What is drawn is the same without it.
  static bool PrepareTextAhead();

  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  void InitView();
  void RefreshPointOut();
  void HoldAds(int delta);
  void ChangeBlockClickCount(int delta);

  void CheckShowNewPhoto();
  void OnRewardImageAniEnd(const PushMapRewardImageAniEndEvent&);
  Routine DoCompleteLevelTweenAni();
  Routine JumpToTarget();

  void OnClickPlay();
  void OnClickClose();
  void OnClickAlbum();

  Ref<PushMapTrack> track;
  Ref<Node> img_title, img_light, ctn_pointOut, ctn_blockClick, btn_album;
  Ref<Animator> ani_pointOut, ani_album;
  Ref<Label> text_spot;

  // The journey as it was at the opening; a level group that arrives later shows the next time.
  int completeLevel_ = 0;
  bool isAllLevelComplete_ = false;

  bool isFromResult_ = false;
  int blockClickCount_ = 0;
  bool waitingImgEffectComplete_ = false;
};

}  // namespace vorqa::themes
