#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace vorqa::shell {

/// The flight of an icon along a curve. Times are seconds.
struct PropFlyParam {
  Vec3 Start{}, End{};
  Vec3 Pos1{}, Pos2{};  ///< The curve's control points.
  float FlyTime = 0;
  int FlyNum = 1;
  bool IsOn = false;
  std::function<void()> Callback;
  Ref<Node> Obj;
  bool doNotDealObj = false;
  float StartScale = 0.4f;
  float EndScale = 0.4f;
  bool IsPop = true;
  bool IsHaveSound = true;
  std::function<void()> EndSoundCallback;
  Ease tweenEase = Ease::InQuad;
  bool showEndEffect = true;
  float flyDelay = 0;
};

/// Starts an icon's flight.
struct PropFlyEvent {
  PropFlyParam Param;
};

/// Asks for one blurred snapshot of the table.
struct SetBlurEvent {};

/// The blurred snapshot is ready.
struct SetBlurTexEvent {
  std::shared_ptr<Texture> rt;
};

/// The blurred backdrop is fading.
struct AdjustBlurByAlphaEvent {
  float AlphaValue = 0;
};

/// The background is sharp again.
struct HideBlurBgEvent {};

}  // namespace vorqa::shell
