/*
 * Turns pointer events into state that is shown on nodes and graphics and announced by signals.
 * Setters compare with the old value, store the new one, update the nodes, then raise the signal,
 * so a listener finds everything up to date. Awake shows the state that the template set, without
 * a signal.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/template/fields.h"
#include "engine/ui/hit_test.h"

namespace vorqa::engine {

void Selectable::OnPointerDown(const PointerEvent&) {
  if (target) restingColor_ = std::exchange(target->color, pressedColor);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // A colour that something else gave the target during the press is kept.
  if (target && target->color == pressedColor) target->color = restingColor_;
}

void Selectable::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("target", target);
  fields("pressedColor", pressedColor);
}

void Button::OnPointerClick(const PointerEvent&) { onClick(); }

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("onClick", onClick);
}

void Toggle::Awake() { ShowState(); }

void Toggle::OnPointerClick(const PointerEvent&) { SetOn(!isOn_); }

void Toggle::SetOn(bool on) {
  // Setting the same state again raises no signal, which also ends a loop between two toggles that
  // set each other.
  if (std::exchange(isOn_, on) == on) return;
  ShowState();
  onValueChanged(on);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(isOn_);
  if (whenOff) whenOff->SetActive(!isOn_);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("isOn", isOn_);
  fields("whenOn", whenOn);
  fields("whenOff", whenOff);
  fields("onValueChanged", onValueChanged);
}

void Slider::Awake() { ShowValue(); }

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node* track = handle ? handle->Parent() : node();
  // A drag beyond the track gives a fraction such as 1.2, which SetValue clamps to 1.
  if (const auto place = ScreenToFraction(track, event.position)) SetValue(place->x);
}

void Slider::ShowValue() {
  if (fill) {
    fill->SetAnchors({0, 0}, {value_, 1});
    fill->SetActive(value_ > 0);
  }
  // Both x anchors move to the value, while the y anchors stay as the template has them.
  if (handle) handle->SetAnchors({value_, handle->AnchorMin().y}, {value_, handle->AnchorMax().y});
}

void Slider::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("value", value_);
  fields("fill", fill);
  fields("handle", handle);
  fields("onValueChanged", onValueChanged);
}

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

}  // namespace vorqa::engine
