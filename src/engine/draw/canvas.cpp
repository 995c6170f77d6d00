/*
 * Fits a UI tree and its camera to the screen, on enabling and whenever Fit is called.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/running_list.h"
#include "engine/template/fields.h"

namespace vorqa::engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectClip);

float Canvas::ScaleFactor() const {
  const Vec2 scale = ScreenSize() / referenceSize;
  // The smaller ratio keeps both sides visible: 1440 by 1280 pixels over 720 by 1280 give min(2,
  // 1) = 1, and Fit then makes the node 1440 wide.
  return std::min(scale.x, scale.y);
}

void Canvas::Fit() {
  const Vec2 size = ScreenSize() / ScaleFactor();
  node()->SetSize(size);
  if (!camera) return;
  camera->orthographicSize = size.y / 2;
  // From here a perspective view is size.y high at z = 0, the same as the orthographic one.
  const float distance = size.y / 2 / std::tan(glm::radians(camera->fieldOfView) / 2);
  camera->node()->SetPosition({0, 0, -distance});
}

void Canvas::Describe(Fields& fields) {
  fields("camera", camera);
  fields("referenceSize", referenceSize);
}

void Canvas::OnEnable() {
  Fit();
  RunningList<Canvas>::Add(this);
}

void Canvas::OnDisable() { RunningList<Canvas>::Remove(this); }

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("catchesPointer", catchesPointer);
}

}  // namespace vorqa::engine
