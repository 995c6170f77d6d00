/*
 * A scroll view's state is its content's local position along one axis. A drag sets that offset
 * directly; otherwise LateUpdate moves it by what the wheel has left, a spring or coasting, and
 * then publishes the result to the bar and the listeners. The bar works the other way too, since
 * its SetValue moves the view linked to it in Awake. Values run against offsets: 0 is the greatest
 * resting offset, 1 the least.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/clock.h"
#include "engine/template/fields.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"

namespace vorqa::engine {
namespace {

// Rates are per second, speeds in pixels a second.
constexpr float kFrictionRate = 2;
constexpr float kSpringRate = 18;
constexpr float kWheelRate = 18;
// At 60 frames a second each frame closes about 39% of the gap, so one uneven frame barely alters
// a flick.
constexpr float kVelocityTrackingRate = 30;
constexpr float kRestingSpeed = 10;
/// A touch on a list that is faster than this only stops it.
constexpr float kCatchingSpeed = 150;
constexpr float kRestingDistance = 0.5f;
constexpr float kPixelsPerNotch = 120;
/// How far the content can be pulled past an end, however far the finger goes.
constexpr float kLongestStretch = 300;
constexpr float kSmallestHandleShare = 0.08f;

/// How far the content follows a finger that is `pull` past the end.
float Stretch(float pull) { return pull / (2 + std::abs(pull) / kLongestStretch); }

/// The inverse of Stretch.
float PullFor(float stretch) {
  // A stretch of 100 gives back a pull of 300. The floor keeps the divisor above zero near the
  // longest stretch, where the inverse is no longer exact.
  return 2 * stretch / std::max(1 - std::abs(stretch) / kLongestStretch, 0.1f);
}

/// The share of a gap that closes in that time.
float Closing(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (view_) view_->SetValue(value);
  Show(value, share_);
}

// The handle travels over what its share leaves free: value 0.5 with share 0.4 spans 0.3 to 0.7.
// Listeners hear only of a changed value.
void ScrollBar::Show(float value, float share) {
  share_ = std::clamp(share, kSmallestHandleShare, 1.f);
  if (handle) {
    Vec2 min{0, 0}, max{1, 1};
    min[Axis()] = value * (1 - share_);
    max[Axis()] = min[Axis()] + share_;
    handle->SetAnchors(min, max);
  }
  if (std::exchange(value_, value) != value) onValueChanged(value);
}

std::optional<float> ScrollBar::Along(Vec2 screenPoint) const {
  const auto place = ScreenToFraction(handle ? handle->Parent() : node(), screenPoint);
  return place ? std::optional((*place)[Axis()]) : std::nullopt;
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  // With the handle from 0.3 to 0.7, a press at 0.4 grips it 0.1 from its start. A press at 0.9
  // misses, so the handle's middle jumps towards the finger and is held there.
  grip_ = Along(event.position).value_or(0) - value_ * (1 - share_);
  if (grip_ >= 0 && grip_ <= share_) return;
  grip_ = share_ / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const std::optional<float> along = Along(event.position);
  // A handle that fills the bar has nowhere to go, and the division would be by zero.
  if (along && share_ < 1) SetValue((*along - grip_) / (1 - share_));
}

void ScrollBar::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("handle", handle);
  fields("horizontal", horizontal);
  fields("onValueChanged", onValueChanged);
}

void ScrollView::Awake() {
  // This link lets the bar move the view, so `bar` has to be set before Awake.
  if (bar) bar->view_ = this;
}

void ScrollView::OnDisable() {
  StopMovement();
  // Left set, this would keep LateUpdate from moving the content once the view is enabled again.
  dragging_ = false;
}

float ScrollView::Offset() const { return content->LocalPosition()[Axis()]; }

void ScrollView::SetOffset(float offset) {
  Vec3 position = content->LocalPosition();
  if (std::exchange(position[Axis()], offset) != offset) content->SetLocalPosition(position);
}

// A view from -100 to 100 with content from -250 to 250 rests between -150 and 150. Content
// shorter than the view would turn the range around, so both ends become one offset.
ScrollView::Range ScrollView::RestRange() const {
  const Rect view = content->Parent()->LocalRect(), all = content->LocalRect();
  const Range range{(view.max - all.max)[Axis()], (view.min - all.min)[Axis()]};
  if (range.min <= range.max) return range;
  const float start = horizontal ? range.max : range.min;  // short content rests top left
  return {start, start};
}

float ScrollView::Value() const {
  if (!content) return 0;
  const Range range = RestRange();
  if (range.min == range.max) return horizontal ? 0 : 1;
  return (range.max - range.Clamp(Offset())) / (range.max - range.min);
}

void ScrollView::SetValue(float value) {
  if (!content) return;
  const Range range = RestRange();
  StopMovement();
  SetOffset(range.Clamp(std::lerp(range.max, range.min, value)));
}

void ScrollView::StopMovement() { velocity_ = wheelLeft_ = 0; }

bool ScrollView::OnGrab(const PointerEvent&) {
  // The speed is read before it is cleared. Answering true keeps the touch that stops a racing
  // list from pressing a button in it.
  const bool wasRacing = std::abs(velocity_) > kCatchingSpeed;
  StopMovement();
  return wasRacing;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = ScreenToLocal(node(), event.position);
  if (!finger || !content) return;
  const float rest = RestRange().Clamp(Offset());
  // Undoing the stretch first avoids a jump: content caught 100 past its end counts as pulled by
  // 300, which stretches to 100 again.
  dragAnchor_ = rest + PullFor(Offset() - rest) - (*finger)[Axis()];
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = ScreenToLocal(node(), event.position);
  if (!finger || !dragging_ || !content) return;
  const float wanted = dragAnchor_ + (*finger)[Axis()];
  const float rest = RestRange().Clamp(wanted);
  const float offset = elastic ? rest + Stretch(wanted - rest) : rest;
  if (const float seconds = GetClock().DeltaTime(); seconds > 0) {
    // Compares with the old offset, so it comes before SetOffset. A finger held still brings the
    // speed down towards zero.
    velocity_ = std::lerp(velocity_, (offset - Offset()) / seconds,
                          Closing(kVelocityTrackingRate, seconds));
  }
  SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

bool ScrollView::OnWheel(float notches) {
  if (!content || dragging_) return false;
  const float turn = (horizontal ? notches : -notches) * kPixelsPerNotch;
  // The target is clamped, not the turn: at offset 100 with a greatest of 150, a turn of 120
  // leaves 50 to move.
  wheelLeft_ = RestRange().Clamp(Offset() + wheelLeft_ + turn) - Offset();
  velocity_ = 0;
  return true;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!publishedOffset_) {
    // A list starts at rest instead of springing into place.
    ArrangeLayouts();
    SetOffset(RestRange().Clamp(Offset()));
  }
  if (!dragging_) Move(GetClock().DeltaTime());
  Publish();
}

void ScrollView::Move(float seconds) {
  const Range range = RestRange();
  const float rest = range.Clamp(Offset());
  // One motion acts per frame, the wheel first. Elastic content that coasts past an end keeps its
  // speed, which the spring takes over in the next frame.
  if (wheelLeft_ != 0) {
    FollowWheel(seconds);
  } else if (rest != Offset()) {
    SpringBack(rest, seconds);
  } else if (velocity_ != 0) {
    Coast(seconds);
  }
  if (!elastic && range.Clamp(Offset()) != Offset()) {
    SetOffset(range.Clamp(Offset()));
    StopMovement();
  }
}

void ScrollView::FollowWheel(float seconds) {
  // Closing a share of the gap would never finish it, so the last half pixel is taken whole.
  const bool arrives = std::abs(wheelLeft_) < kRestingDistance;
  const float step = arrives ? wheelLeft_ : wheelLeft_ * Closing(kWheelRate, seconds);
  SetOffset(Offset() + step);
  wheelLeft_ -= step;
}

void ScrollView::SpringBack(float rest, float seconds) {
  // A critically damped spring, solved exactly so that a long frame cannot upset it.
  const float over = Offset() - rest;
  // From 100 past the end at rest, a frame of 1/60 second gives a push of 30, a decay of 0.74 and
  // about 96 left.
  const float push = (velocity_ + kSpringRate * over) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float left = (over + push) * decay;
  velocity_ = (velocity_ - kSpringRate * push) * decay;
  // Both tests are needed: speed is also zero at the farthest point, and distance is small when
  // passing the rest quickly.
  const bool arrives = std::abs(left) < kRestingDistance && std::abs(velocity_) < kRestingSpeed;
  if (arrives) velocity_ = 0;
  SetOffset(arrives ? rest : rest + left);
}

void ScrollView::Coast(float seconds) {
  velocity_ *= std::exp(-kFrictionRate * seconds);
  // Decay alone never reaches zero, and the content would creep on.
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  SetOffset(Offset() + velocity_ * seconds);
}

void ScrollView::Publish() {
  if (bar) {
    const float length = std::max(content->Size()[Axis()], 1.f);
    bar->Show(Value(), content->Parent()->Size()[Axis()] / length);
  }
  // `publishedOffset_` starts empty, which differs from any offset, so the first frame always
  // notifies.
  if (std::exchange(publishedOffset_, Offset()) != Offset()) onValueChanged(Value());
}

void ScrollView::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("content", content);
  fields("bar", bar);
  fields("horizontal", horizontal);
  fields("elastic", elastic);
  fields("onValueChanged", onValueChanged);
}

REGISTER_COMPONENT(ScrollBar);
REGISTER_COMPONENT(ScrollView);

}  // namespace vorqa::engine
