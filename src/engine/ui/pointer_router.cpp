/*
 * Each frame's wheel and touch become calls on widgets. A press picks up to two targets at or
 * above the node it hits: the nearest widget, which may be clicked, and the nearest one that takes
 * drags, such as a list around a button. While the touch lasts, `event_` carries its place to
 * them, and wandering past the threshold ends the press unless both are one widget. Handlers run
 * in between, so the targets are tested again before later calls.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/ui/hit_test.h"

namespace vorqa::engine {
namespace {

/// The nearest running widget on or above the node that `accepts` answers true for.
template <class Predicate>
Widget* NearestWidget(const Node* node, Predicate accepts) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* widget = dynamic_cast<Widget*>(component.get());
      if (widget && widget->IsRunning() && accepts(*widget)) return widget;
    }
  }
  return nullptr;
}

// Takes disabled widgets too, so a disabled button swallows a press instead of passing it to a
// widget behind it.
Widget* NearestWidget(const Node* node) {
  return NearestWidget(node, [](Widget&) { return true; });
}

bool HasWandered(const PointerEvent& event) {
  return glm::distance(event.position, event.pressPosition) > PointerRouter::kDragThreshold;
}

bool IsOver(const Widget* widget, const PointerEvent& event) {
  if (WidgetAt(event.position) == widget) return true;
  // A button that shrinks under a resting finger has not been left.
  const std::optional<Vec2> point = ScreenToLocal(widget->node(), event.position);
  // A point still inside the rectangle that hits another widget does count as left.
  return !HasWandered(event) && point && !widget->node()->LocalRect().Contains(*point);
}

}  // namespace

Widget* WidgetAt(Vec2 screenPoint) { return NearestWidget(HitTest(screenPoint)); }

void PointerRouter::Update() {
  const Input& input = Service<Input>();
  Guard("a pointer event", [&] {
    if (input.Wheel() != 0) Turn(input.PointerPosition(), input.Wheel());
    if (!input.touch()) return;
    const auto [phase, position] = *input.touch();
    if (phase == TouchPhase::Began) return Press(position);
    event_.position = position;
    if (phase == TouchPhase::Canceled) return Release(false);
    // Runs before the lift is handled, so that `inside_` is judged at the finger's last place.
    FollowPress();
    // The lift is no rest, which would take the speed out of a flick.
    if (phase == TouchPhase::Ended) return Release(true);
    FollowDrag();
  });
}

void PointerRouter::Press(Vec2 position) {
  Release(false);
  event_ = {position, position};
  const Node* hit = HitTest(position);
  dragTarget_ = NearestWidget(
      hit, [](Widget& widget) { return widget.TakesDrags() && widget.IsInteractable(); });
  // A grab that answers true withholds the press, yet the target stays set and can still be
  // dragged.
  if (dragTarget_ && dragTarget_->OnGrab(event_)) return;

  Widget* widget = NearestWidget(hit);
  if (!widget || !widget->IsInteractable()) return;
  pressed_ = widget;
  inside_ = true;
  widget->OnPointerDown(event_);
}

void PointerRouter::FollowPress() {
  if (!pressed_) return;
  // Coming back over the widget sets `inside_` again without a call, and a lift there clicks.
  const bool wasInside = std::exchange(inside_, IsOver(pressed_, event_));
  if (wasInside && !inside_) pressed_->OnPointerExit(event_);
}

void PointerRouter::FollowDrag() {
  if (dragTarget_ && !dragging_ && HasWandered(event_)) {
    // With `pressed_` emptied, a button inside a dragged list gets no click at the lift.
    if (pressed_.get() != dragTarget_.get()) EndPress();
    dragging_ = true;
    if (dragTarget_) dragTarget_->OnBeginDrag(event_);
  }
  if (dragging_ && dragTarget_ && dragTarget_->IsInteractable()) dragTarget_->OnDrag(event_);
}

void PointerRouter::Release(bool lifted) {
  const Ref<Widget> clicked = lifted && inside_ ? pressed_ : Ref<Widget>();
  const Ref<Widget> dragged = std::exchange(dragTarget_, nullptr);
  if (std::exchange(dragging_, false) && dragged) dragged->OnEndDrag(event_);
  EndPress();
  if (clicked && clicked->IsInteractable()) clicked->OnPointerClick(event_);
}

void PointerRouter::EndPress() {
  if (const Ref<Widget> widget = std::exchange(pressed_, nullptr)) widget->OnPointerUp(event_);
}

void PointerRouter::Turn(Vec2 position, float notches) {
  // The search itself delivers the wheel: a widget whose OnWheel answers false passes it on to the
  // next one above.
  NearestWidget(HitTest(position),
                [&](Widget& widget) { return widget.IsInteractable() && widget.OnWheel(notches); });
}

}  // namespace vorqa::engine
