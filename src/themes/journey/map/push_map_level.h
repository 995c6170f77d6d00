#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "themes/journey/photo_frame.h"

namespace vorqa::themes {

/// One level on the journey map, with the stretch of path that leads on from it. The map binds it
/// to another level as it scrolls.
class PushMapLevel final : public Behaviour, ICanGetModel {
 public:
  /// A level beyond `maxLevel` is not shown.
  void Init(int level, int maxLevel);
  /// 0 until it is bound.
  int level() const { return curLevelIndex_; }
  /// Has the glyphs of that level's number ready before the node is bound to it.
  void PrepareNumber(int level) { text_level->Prepare(std::to_string(level)); }
  /// Null for a plain level.
  Node* Photo() const;

  /// Fills the path onwards.
  void DoCompleteTweenAni(float delay, float seconds);
  /// Turns it into the level to play.
  void DoSelectTweenAni();

  void Describe(Fields& fields) override;

 private:
  enum class Mark { Passed, Current, Locked };

  void ShowMark(Mark mark);
  void ShowPath(bool visible, bool walked);
  void OnClickPhoto();

  Ref<Node> ctn_imgLevel, ctn_normalLevel, ctn_paths;
  Ref<PhotoFrame> img_imgBg;
  Ref<Animator> ani_bubble, ani_select;
  Ref<Label> text_level;
  Ref<Node> img_curLevel, img_lockedLevel, img_passedLevel;

  int curLevelIndex_ = 0;
  std::string imgId_;
  Ref<Image> pathFill_;
};

}  // namespace vorqa::themes
