#pragma once

#include "engine/core/math.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// The root of a UI tree. It lies at the world's origin, one world unit to a design pixel. It sizes
/// its node to the screen, so that all of the reference size is visible, and places its camera so
/// that the plane z = 0 fills the screen.
class Canvas final : public Component {
 public:
  Canvas() : Component(Role::Canvas) {}

  Ref<Camera> camera;
  Vec2 referenceSize{720, 1280};

  /// Screen pixels to a design pixel.
  float ScaleFactor() const;
  /// Sizes the node and places the camera. Enabling does it; call it after changing a field later.
  void Fit();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades, or takes input from, everything on and below its node.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() : Component(Role::CanvasGroup) {}

  float alpha = 1;
  /// When off, widgets still stop the pointer but do not react.
  bool interactable = true;
  /// When off, the pointer passes through.
  bool catchesPointer = true;

  void Describe(Fields& fields) override;
};

/// Cuts what is below its node, and the pointer's reach there, to the node's rectangle.
class RectClip final : public Component {
 public:
  RectClip() : Component(Role::Clip) {}
};

}  // namespace vorqa::engine
