#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace vorqa::engine {

class ScrollView;

/// Shows and sets how far a scroll view has moved. The value is 0 at the bottom or the left.
class ScrollBar final : public Widget {
 public:
  /// Optional: spans the visible share of its parent.
  Ref<Node> handle;
  bool horizontal = false;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  /// Also moves the scroll view that has this bar.
  void SetValue(float value);

  void Describe(Fields& fields) override;

 private:
  friend class ScrollView;

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  int Axis() const { return horizontal ? 0 : 1; }
  /// The finger's place along the handle's parent, from 0 to 1.
  std::optional<float> Along(Vec2 screenPoint) const;
  void Show(float value, float share);

  Ref<ScrollView> view_;
  float value_ = 0;
  float share_ = 1;
  float grip_ = 0;  // from the handle's start to the finger, as a fraction of the bar
};

/// Moves a node below it that is larger than its parent's rectangle, along one axis, by dragging,
/// coasting and the wheel. It does not clip: a RectClip on the node does. Code may also move the
/// content itself.
class ScrollView final : public Widget {
 public:
  Ref<Node> content;
  /// Optional.
  Ref<ScrollBar> bar;
  bool horizontal = false;
  /// The content can be pulled past its ends and springs back.
  bool elastic = true;
  /// With the new value, in the late update of every frame in which the content has moved and of
  /// the first. The bar is up to date by then.
  Signal<float> onValueChanged;

  /// From 0 with the content's bottom or left end in view to 1 with the other end in view.
  float Value() const;
  void SetValue(float value);
  void StopMovement();

  void Describe(Fields& fields) override;

 private:
  /// The least and the greatest offset at which the content rests.
  struct Range {
    float min, max;

    float Clamp(float offset) const { return std::clamp(offset, min, max); }
  };

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool TakesDrags() const override { return content != nullptr; }
  bool OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

  int Axis() const { return horizontal ? 0 : 1; }
  float Offset() const;
  void SetOffset(float offset);
  Range RestRange() const;
  void Move(float seconds);
  void FollowWheel(float seconds);
  void SpringBack(float rest, float seconds);
  void Coast(float seconds);
  void Publish();

  float velocity_ = 0;    // pixels a second
  float wheelLeft_ = 0;   // pixels that the wheel has asked for and the content has yet to move
  float dragAnchor_ = 0;  // the offset minus the finger's place, when the drag began
  bool dragging_ = false;
  std::optional<float> publishedOffset_;
};

}  // namespace vorqa::engine
