/*
 * Turns world points into screen points and back for a camera's node, and keeps the running
 * cameras in a list that Main searches. HalfView is the extent both directions share:
 * ViewProjection divides by it and ScreenToRay multiplies by it, so the two must change together.
 */
#include "engine/draw/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/running_list.h"
#include "engine/template/fields.h"

namespace vorqa::engine {
namespace {

/// Half the view's width and height: everywhere when orthographic, else one unit ahead.
Vec2 HalfView(const Camera& camera) {
  const float height = camera.orthographic ? camera.orthographicSize
                                           : std::tan(glm::radians(camera.fieldOfView) / 2);
  // On a 720 by 1280 screen an orthographicSize of 6.4 gives a half width of 6.4 * 720 / 1280 =
  // 3.6.
  return {height * ScreenSize().x / ScreenSize().y, height};
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  const auto& cameras = RunningList<Camera>::All();
  const auto main = std::ranges::find_if(cameras, &Camera::isMain);
  return main == cameras.end() ? nullptr : *main;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 projected = ViewProjection() * Vec4(point, 1);
  return (Vec2(projected) / projected.w + 1.f) / 2.f * ScreenSize();
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  const auto [origin, direction] = ScreenToRay(point);
  // A ray parallel to the plane never meets it, so its origin's x and y are used.
  const float distance = direction.z == 0 ? 0 : -origin.z / direction.z;
  return {Vec2(origin + direction * distance), 0};
}

Ray Camera::ScreenToRay(Vec2 point) const {
  const Vec2 offset = (point / ScreenSize() * 2.f - 1.f) * HalfView(*this);
  const Quat rotation = node()->Rotation();
  if (!orthographic) return {node()->Position(), rotation * glm::normalize(Vec3(offset, 1))};
  return {node()->Position() + rotation * Vec3(offset, 0), rotation * Vec3(0, 0, 1)};
}

// Nothing is tested against depth, so the projection has no near or far plane and yields z = 0.
Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfView(*this);
  Mat4 projection(0);
  projection[0].x = 1 / half.x;
  projection[1].y = 1 / half.y;
  // This makes w 1 when orthographic, else the distance ahead along the camera's axis, so that
  // dividing by w shrinks what is far.
  projection[orthographic ? 3 : 2].w = 1;

  Mat4 view = glm::mat4_cast(glm::conjugate(node()->Rotation()));
  // Needs the inverse rotation in place, since it turns the negated position into the camera's
  // axes.
  view[3] = view * Vec4(-node()->Position(), 1);
  return projection * view;
}

void Camera::Describe(Fields& fields) {
  fields("orthographic", orthographic);
  fields("orthographicSize", orthographicSize);
  fields("fieldOfView", fieldOfView);
  fields("depth", depth);
  fields("isMain", isMain);
}

void Camera::OnEnable() { RunningList<Camera>::Add(this); }

void Camera::OnDisable() { RunningList<Camera>::Remove(this); }

}  // namespace vorqa::engine
