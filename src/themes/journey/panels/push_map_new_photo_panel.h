#pragma once

#include "engine/animation/animator.h"
#include "framework/ui/ui_panel.h"
#include "themes/journey/photo_frame.h"

namespace vorqa::themes {

/// Where a revealed photo comes from and goes to.
struct PushMapNewPhotoPanelData : UIPanelData {
  Vec3 endPos{};  ///< In the world.
  /// The photo on the map; none for the first photo, which belongs to no level.
  Ref<Node> targetImg;
};

/// Lifts the photo that waits to be revealed off the map, shows it, and sends it into the album.
class PushMapNewPhotoPanel final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit(const UIData& uiData) override;
  Routine Lift(Ref<Node> target);
  void Celebrate();
  void OnClickClose();

  Ref<PhotoFrame> photo;
  Ref<Node> ctn_stage, ctn_blockClick;
  Ref<Animator> ani_all;

  Vec3 endPos_{};
  Ref<Node> shown_;  // the panel's own photo, or the copy of the map's
};

}  // namespace vorqa::themes
