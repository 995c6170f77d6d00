/*
 * Turns a touch into start, move and end calls on a single target. LateUpdate waits for a touch to
 * begin, BeginTouch picks the target through TopmostTarget, and touchObj_ keeps it until the
 * finger lifts or the touch is cancelled. What lies under the finger in between makes no
 * difference.
 */
#include "table/touch/costom_touch.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/template/fields.h"
#include "framework/ui/ui_root.h"
#include "shell/events/touch_events.h"
#include "table/touch/touch_target.h"

namespace vorqa::table {
namespace {

constexpr float kRayLength = 100;
constexpr int kBelowAnyTarget = -100;

Node* TopmostTarget(Vec2 point) {
  Node* topmost = nullptr;
  int bestOrder = kBelowAnyTarget;
  for (const BoxCollider* hit :
       RaycastAll(Camera::Main()->ScreenToRay(point), kRayLength, {"GameTouch"})) {
    const auto* target = hit->node()->Get<ICanTouch>();
    const auto* group = hit->node()->Get<SortingGroup>();
    // An order of -100 or less is never picked, and among equal orders the first hit stays.
    if (!target || !target->CanTouch || !group || group->sortingOrder <= bestOrder) continue;
    topmost = hit->node();
    bestOrder = group->sortingOrder;
  }
  return topmost;
}

}  // namespace

REGISTER_COMPONENT(CostomTouch);

bool CostomTouch::IsCanTouch() {
  return UIRoot::Instance().Container(UILevel::Panel)->ChildCount() == 0;
}

void CostomTouch::LateUpdate() {
  const std::optional<Touch> touch = Service<Input>().touch();
  if (!touch) return;
  if (!touchObj_) {
    // Only the Began phase is taken up, so a finger that came down while a panel was open, or on
    // no target, is ignored for the rest of that touch.
    if (touch->phase == TouchPhase::Began && IsCanTouch()) BeginTouch(touch->position);
    return;
  }
  ICanTouch* target = touchObj_->Get<ICanTouch>();
  if (touch->phase == TouchPhase::Moved) target->OnTouchMove();
  if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
    // Cleared before the call, so that the router is already free while the target reacts.
    touchObj_ = nullptr;
    target->OnTouchEnd();
  }
}

void CostomTouch::BeginTouch(Vec2 point) {
  SendEvent<GameTouchEvent>();
  touchObj_ = TopmostTarget(point);
  if (touchObj_) touchObj_->Get<ICanTouch>()->OnTouchStart();
}

}  // namespace vorqa::table
