/*
 * Adds a press animation, touch signals and long presses to Button. OnPointerDown notes the time
 * and clears the long-press flag, and Update measures the press on each frame while the pointer is
 * down. Past the threshold it sets the flag, which makes OnPointerClick drop the click of that
 * press.
 */
#include "framework/ui/scale_ani_btn.h"

#include "engine/runtime/clock.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/core/hooks.h"

namespace vorqa::framework {
namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

void ScaleAniBtn::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (scaleAnim) {
    pressTween_.Kill();
    pressTween_ = tween::Scale(node(), clickDownScale, kStepSeconds);
  }
  timePressStarted = GetClock().Time();
  isPointerDown = true;
  longPressTriggered = false;
  onStartTouch();
}

void ScaleAniBtn::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  if (scaleAnim) {
    pressTween_.Kill();
    // With the default scales the button grows from 0.95 to 1.05 and then settles at 1, in 0.2
    // seconds altogether.
    pressTween_ = Sequence(this)
                      .Append(tween::Scale(node(), maxScale, kStepSeconds))
                      .Append(tween::Scale(node(), normalScale, kStepSeconds));
  }
  isPointerDown = false;
  onEndTouch();
}

void ScaleAniBtn::OnPointerExit(const PointerEvent&) {
  // Fires only when the pointer leaves during a press. Coming back without a new press does not
  // resume the wait for a long one.
  if (std::exchange(isPointerDown, false)) onExitTouch();
}

void ScaleAniBtn::OnPointerClick(const PointerEvent& event) {
  if (longPressTriggered) return;
  if (!eventName.empty()) Hooks().report(UIReport::CommonBtnClick, eventName);
  Button::OnPointerClick(event);
}

void ScaleAniBtn::Update() {
  if (!isPointerDown || UnSupportLongTouch || longPressTriggered) return;
  // While the button is not interactable the flag stays unset, so a press that still lasts can
  // become a long one as soon as the button is interactable again.
  if (GetClock().Time() - timePressStarted <= durationThreshold || !IsInteractable()) return;
  // Set before the signal, and cleared only by the next press, so one press gives one long touch
  // at most.
  longPressTriggered = true;
  onLongTouch();
}

void ScaleAniBtn::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("eventName", eventName);
  fields("scaleAnim", scaleAnim);
  fields("clickDownScale", clickDownScale);
  fields("normalScale", normalScale);
  fields("maxScale", maxScale);
  fields("UnSupportLongTouch", UnSupportLongTouch);
  fields("durationThreshold", durationThreshold);
  fields("onLongTouch", onLongTouch);
  fields("onStartTouch", onStartTouch);
  fields("onEndTouch", onEndTouch);
  fields("onExitTouch", onExitTouch);
}

REGISTER_COMPONENT(ScaleAniBtn);

}  // namespace vorqa::framework
