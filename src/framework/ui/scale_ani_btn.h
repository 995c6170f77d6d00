#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// The game's button: it shrinks under the finger, bounces back, and can tell a long press.
class ScaleAniBtn final : public Button {
 public:
  /// When not empty, each click is reported under this name.
  std::string eventName;
  bool scaleAnim = true;
  Vec3 clickDownScale{0.95f};
  Vec3 normalScale{1};
  /// The overshoot on release.
  Vec3 maxScale{1.05f};
  bool UnSupportLongTouch = true;
  /// Seconds after which a press is a long one, and no longer a click.
  float durationThreshold = 1;

  Signal<> onLongTouch;
  Signal<> onStartTouch;
  Signal<> onEndTouch;
  /// The finger left the button while pressing it.
  Signal<> onExitTouch;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool isPointerDown = false;
  bool longPressTriggered = false;
  double timePressStarted = 0;
  Tween pressTween_;
};

}  // namespace vorqa::framework
