#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// Looks along its node's z axis and fills the screen. Cameras draw in the order of their depth.
class Camera final : public Component {
 public:
  bool orthographic = true;
  /// Half the height of the view in world units.
  float orthographicSize = 6.4f;
  /// The vertical angle of a perspective view, in degrees.
  float fieldOfView = 60;
  int depth = 0;
  /// The main camera draws everything that is under no canvas.
  bool isMain = false;

  /// The running main camera, or null.
  static Camera* Main();

  /// Screen points are logical pixels from the bottom left.
  Vec2 WorldToScreen(Vec3 point) const;
  /// The world point with z = 0 that is seen at a screen point.
  Vec3 ScreenToWorld(Vec2 point) const;
  Ray ScreenToRay(Vec2 point) const;
  Mat4 ViewProjection() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vorqa::engine
