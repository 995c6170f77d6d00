#include "table/cards/common_card.h"

#include <utility>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "shell/events/touch_events.h"

namespace vorqa::table {
namespace {

constexpr float kDragThreshold = 0.1f;  // world units
constexpr float kMaskFadeTime = 0.25f;
constexpr float kShakeReach = 0.07f;
constexpr float kShakeStepTime = 0.03f;

}  // namespace

REGISTER_COMPONENT(CommonCard);

Vec2 TouchWorldPosition() {
  return Camera::Main()->ScreenToWorld(Service<Input>().PointerPosition());
}

void CommonCard::UpdateFaceUp(bool faceUp) {
  rotateTween_.Kill();
  CardView->node()->SetLocalScale(Vec3(1));
  BaseCard::UpdateFaceUp(faceUp);
}

void CommonCard::UpdateFaceUp(bool faceUp, float time, float delay) {
  rotateTween_.Kill();
  faceUp_ = faceUp;
  Node* view = CardView->node();
  rotateTween_ = Sequence(this)
                     .AppendInterval(delay)
                     .Append(tween::ScaleX(view, 0, time / 3))
                     .AppendCallback([this] { CardView->UpdateFaceUp(faceUp_); })
                     .Append(tween::ScaleX(view, 1, 2 * time / 3));
}

void CommonCard::ShakeAction() {
  shakeTween_.Kill(/*complete=*/true);
  const Sequence shake(this);
  for (const int side : {-1, 0, 1, 0, -1, 0, 1, 0})
    shake.Append(tween::LocalMoveX(CardView->node(), side * kShakeReach, kShakeStepTime));
  shakeTween_ = shake;
}

void CommonCard::SetMaskEnable(bool enable) {
  SetColliderEnable(!enable);
  if (std::exchange(dimmed_, enable) == enable) return;
  SpriteRenderer* mask = CardView->Mask;
  KillTweens(mask);
  if (!mask->node()->IsActiveSelf()) mask->color.a = 0;
  mask->node()->SetActive(true);
  tween::Fade(mask, enable ? 1 : 0, kMaskFadeTime).OnComplete([mask, enable] {
    mask->node()->SetActive(enable);
  });
}

void CommonCard::SetCardMaskVisible(bool visible) {
  dimmed_ = visible;
  KillTweens(CardView->Mask);
  CardView->Mask->color.a = 1;
  BaseCard::SetCardMaskVisible(visible);
}

void CommonCard::OnTouchStart() {
  gesture_ = Gesture::Pressed;
  touchStartPos_ = TouchWorldPosition();
}

void CommonCard::OnTouchMove() {
  if (gesture_ != Gesture::Pressed) return;
  const Vec2 position = TouchWorldPosition();
  const Vec2 moved = glm::abs(position - touchStartPos_);
  if (moved.x <= kDragThreshold && moved.y <= kDragThreshold) return;
  gesture_ = Gesture::Dragging;
  // The point pressed stays under the finger, however far the first report of a quick drag lies.
  SendEvent(CommonCardDragEvent{this, touchStartPos_});
}

void CommonCard::OnTouchEnd() {
  const Gesture ended = std::exchange(gesture_, Gesture::None);
  if (ended == Gesture::Dragging) SendEvent<CommonCardDragEndEvent>();
  if (ended == Gesture::Pressed && !IsFlipping()) SendEvent(CommonCardClickEvent{this});
}

void CommonCard::OnRecycled() {
  Extra = kNoPile;
  inFlight = false;
  gesture_ = Gesture::None;
  KillTweens(this);
  KillTweens(node());
  // A kept handle holds the memory of its ended tween, and a run that rode on the card left its
  // room among the children: let both go, or the pooled cards would hold more with every game
  // played.
  rotateTween_ = shakeTween_ = {};
  node()->TrimChildren();
  CardView->node()->SetLocalPosition({0, 0, 0});
  BaseCard::OnRecycled();
}

}  // namespace vorqa::table
