#pragma once

#include "engine/core/signal.h"
#include "engine/draw/graphic.h"
#include "engine/ui/widget.h"

namespace vorqa::engine {

/// A widget that is pressed, and can show it by tinting a graphic.
class Selectable : public Widget {
 public:
  /// Optional: takes `pressedColor` during a press.
  Ref<Graphic> target;
  Color pressedColor{0.85f, 0.85f, 0.85f};

  void Describe(Fields& fields) override;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Color restingColor_;
};

/// Raises `onClick` when it is tapped.
class Button : public Selectable {
 public:
  Signal<> onClick;

  void Describe(Fields& fields) override;

 protected:
  void OnPointerClick(const PointerEvent& event) override;
};

/// A switch that a tap flips.
class Toggle final : public Selectable {
 public:
  /// Optional: active while the switch is on, and while it is off.
  Ref<Node> whenOn, whenOff;
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnPointerClick(const PointerEvent& event) override;
  void ShowState();

  bool isOn_ = false;
};

/// A value from 0 to 1 along a bar from left to right. One that is not interactable is a progress
/// bar.
class Slider final : public Widget {
 public:
  /// Optional: spans its parent from the left up to the value, and is hidden at 0.
  Ref<Node> fill;
  /// Optional: stands at the value across its parent.
  Ref<Node> handle;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void ShowValue();

  float value_ = 0;
};

}  // namespace vorqa::engine
