/*
 * Draws one node of the journey map from the journey model: a photo or a number, a mark, and the
 * path leading on. Init binds the node to a level and can be called again for another, so ShowMark
 * and ShowPath set both what is shown and what is hidden. While a win has yet to be played, Init
 * shows the older state, and DoCompleteTweenAni and DoSelectTweenAni then bring the nodes up to
 * date. Init has to come first, because ShowPath picks the image that the path tween fills.
 */
#include "themes/journey/map/push_map_level.h"

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::themes {
namespace {

/// The stretch of path that leaves a level, by its number modulo 6.
constexpr int LevelIndexToPathIndexMap[] = {6, 7, 1, 3, 4, 5};
// The first row is straight, and lies closer to its bend than the later ones.
constexpr int kStraightPath = 1;
constexpr int kRightBendPath = 3;
constexpr int kFirstBendLevel = 3;
constexpr Vec2 kFirstRightBend{45, 56};
constexpr Vec2 kRightBend{75, 56};

}  // namespace

void PushMapLevel::Init(int level, int maxLevel) {
  curLevelIndex_ = level;
  node()->SetActive(level <= maxLevel);
  // The number is recorded even for a hidden node, so the track can tell that it is already bound.
  // The rest keeps its former state, unseen.
  if (level > maxLevel) return;

  const PushMapActivityModel* journey = GetModel<PushMapActivityModel>();
  imgId_ = journey->GetLevelImg(level);
  ctn_imgLevel->SetActive(!imgId_.empty());
  ctn_normalLevel->SetActive(imgId_.empty());
  if (!imgId_.empty()) img_imgBg->Show(imgId_);
  text_level->text = std::to_string(level);

  // Until the completion has been played, the map looks as it did before the win.
  const int target = journey->GetCurTargetLevel();
  // With a target of 8 and the win still to be played, level 7 is passed but its path is empty,
  // and level 8 stays locked. Otherwise that path is full and level 8 is current.
  const bool pending = journey->needShowTweenCompleteLevel && journey->completeLevel() < maxLevel;
  if (level < target) {
    ShowMark(Mark::Passed);
  } else {
    ShowMark(level == target && !pending ? Mark::Current : Mark::Locked);
  }
  ShowPath(level < maxLevel, level < (pending ? target - 1 : target));
}

Node* PushMapLevel::Photo() const { return imgId_.empty() ? nullptr : img_imgBg->node(); }

void PushMapLevel::ShowMark(Mark mark) {
  img_passedLevel->SetActive(mark == Mark::Passed);
  img_curLevel->SetActive(mark == Mark::Current);
  img_lockedLevel->SetActive(mark == Mark::Locked);

  const bool photoAtStake = mark == Mark::Current && !imgId_.empty() &&
                            !GetModel<PushMapActivityModel>()->IsPhotoUnlock(imgId_);
  ani_bubble->node()->SetActive(photoAtStake);
  if (photoAtStake) ani_bubble->Play("ani_push_map_level_bubble");
}

void PushMapLevel::ShowPath(bool visible, bool walked) {
  // Level 9 gives 9 % 6 = 3 and so img_line_3, and level 12 gives img_line_6. Level 1 would get
  // img_line_7 from the table, hence the exception for the first row.
  const int index = curLevelIndex_ < kFirstBendLevel ? kStraightPath
                                                     : LevelIndexToPathIndexMap[curLevelIndex_ % 6];
  Node* path = ctn_paths->Find("img_line_" + std::to_string(index));
  for (Node* other : ctn_paths->Children()) other->SetActive(visible && other == path);
  // Levels 3 and 9 share this path but not its offset, so it is placed anew at each binding.
  if (index == kRightBendPath)
    path->SetAnchoredPosition(curLevelIndex_ == kFirstBendLevel ? kFirstRightBend : kRightBend);
  // A fill tween left from the former level would go on writing to pathFill_, which is about to be
  // another image.
  KillTweens(this);
  pathFill_ = path->Children().front()->Get<Image>();
  pathFill_->fill = walked ? 1 : 0;
}

void PushMapLevel::DoCompleteTweenAni(float delay, float seconds) {
  tween::Value(this, 0, 1, seconds, [this](float fill) { pathFill_->fill = fill; }).SetDelay(delay);
}

void PushMapLevel::DoSelectTweenAni() {
  ShowMark(Mark::Current);
  ani_select->Play("ani_push_map_level_select");
  AudioKit::PlaySound(shell::AudioRes::AUTO_COLLECT);
}

void PushMapLevel::OnClickPhoto() {
  UIKit::OpenPanel(shell::PanelRes::PREFAB_PUSH_MAP_ALBUM_PANEL);
}

void PushMapLevel::Describe(Fields& fields) {
  fields("ctn_imgLevel", ctn_imgLevel);
  fields("ctn_normalLevel", ctn_normalLevel);
  fields("ctn_paths", ctn_paths);
  fields("img_imgBg", img_imgBg);
  fields("ani_bubble", ani_bubble);
  fields("ani_select", ani_select);
  fields("text_level", text_level);
  fields("img_curLevel", img_curLevel);
  fields("img_lockedLevel", img_lockedLevel);
  fields("img_passedLevel", img_passedLevel);
  fields.Action("OnClickPhoto", this, &PushMapLevel::OnClickPhoto);
}

REGISTER_COMPONENT(PushMapLevel);

}  // namespace vorqa::themes
