#pragma once

#include "engine/ui/widget.h"

namespace vorqa::engine {

/// The running widget that a press at a screen point would go to, or null.
Widget* WidgetAt(Vec2 screenPoint);

/// Turns the finger and the wheel into calls on widgets; a service.
class PointerRouter {
 public:
  /// Logical pixels that a finger may wander before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  /// The frame's step.
  void Update();

 private:
  void Press(Vec2 position);
  void FollowPress();
  void FollowDrag();
  void Release(bool lifted);
  void EndPress();
  void Turn(Vec2 position, float notches);

  PointerEvent event_;
  Ref<Widget> pressed_;
  Ref<Widget> dragTarget_;
  bool inside_ = false;  // the finger is over `pressed_`
  bool dragging_ = false;
};

}  // namespace vorqa::engine
