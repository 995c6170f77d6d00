/*
 * Casts a ray from the camera of a canvas through a screen point and meets it with the planes of
 * nodes. HitTest walks canvases and their trees from front to back and stops at the first node
 * that catches the pointer. The conversions find the camera through the canvas above a node, and
 * come back empty without one. Screen bounds go the other way, from the node's corners through the
 * world to the screen.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/scene/running_list.h"
#include "engine/ui/widget.h"

namespace vorqa::engine {
namespace {

const Camera* CameraOf(const Node* node) {
  const Canvas* canvas = node->GetAbove<Canvas>();
  return canvas ? canvas->camera.get() : nullptr;
}

/// Where the ray meets the node's plane, in the node's space.
std::optional<Vec2> Intersect(const Node* node, const Ray& ray) {
  constexpr float kEdgeOn = 1e-9f;
  const Mat4& world = node->WorldMatrix();
  // Solves origin + t * direction = position + x * axisX + y * axisY, with the unknowns x, y and
  // t. The direction is negated because t moves to the side of the axes.
  const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
  // The axes and the ray span no volume when the plane is seen edge-on or the node is scaled to
  // nothing, and then there is no inverse to use.
  if (std::abs(glm::determinant(axes)) < kEdgeOn) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
  const float distance = solution.z;
  // A negative distance means that the plane lies behind the ray's start.
  return distance >= 0 ? std::optional(Vec2(solution)) : std::nullopt;
}

bool Covers(const Node* node, const Ray& ray) {
  const Rect rect = node->LocalRect();
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return false;
  const std::optional<Vec2> point = Intersect(node, ray);
  return point && rect.Contains(*point);
}

/// Whether the component keeps the pointer from its node and everything below.
bool Shuts(const Component& component, const Ray& ray) {
  if (component.role() == Component::Role::Clip) return !Covers(component.node(), ray);
  return component.role() == Component::Role::CanvasGroup &&
         !static_cast<const CanvasGroup&>(component).catchesPointer;
}

bool Catches(const Component& component) {
  // A component that is no graphic catches the pointer by being a widget, while a graphic decides
  // by its flag.
  if (component.role() != Component::Role::Graphic) return dynamic_cast<const Widget*>(&component);
  return static_cast<const Graphic&>(component).catchesPointer;
}

Node* Topmost(Node* node, const Ray& ray) {
  if (!node->IsActive()) return nullptr;
  bool catches = false;
  for (const auto& component : node->Components()) {
    if (!component->IsRunning()) continue;
    // This ends the whole subtree, even if an earlier component of the node already catches the
    // pointer.
    if (Shuts(*component, ray)) return nullptr;
    catches = catches || Catches(*component);
  }
  // Later children lie in front of earlier ones, and all of them in front of their parent. They
  // are tried before the node's own rectangle is tested, so a child that sticks out of its parent
  // can still be hit.
  for (Node* child : node->Children() | std::views::reverse) {
    if (Node* hit = Topmost(child, ray)) return hit;
  }
  return catches && Covers(node, ray) ? node : nullptr;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
  std::vector<Canvas*> canvases = RunningList<Canvas>::All();
  std::erase_if(canvases, [](Canvas* each) { return !each->camera || !each->camera->IsRunning(); });
  // Canvases of equal depth keep their order in the list, and the reversed walk below then tries
  // the later one first.
  std::ranges::stable_sort(canvases, {}, [](Canvas* each) { return each->camera->depth; });
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Node* hit = Topmost(canvas->node(), canvas->camera->ScreenToRay(screenPoint))) return hit;
  }
  return nullptr;
}

std::optional<Vec2> ScreenToLocal(const Node* node, Vec2 screenPoint) {
  const Camera* camera = CameraOf(node);
  return camera ? Intersect(node, camera->ScreenToRay(screenPoint)) : std::nullopt;
}

std::optional<Vec2> ScreenToFraction(const Node* node, Vec2 screenPoint) {
  const std::optional<Vec2> point = ScreenToLocal(node, screenPoint);
  if (!point) return std::nullopt;
  const Rect rect = node->LocalRect();
  // Sizes below 1 count as 1, which avoids a division by zero. The result is not clamped: 250
  // pixels into a width of 200 is 1.25.
  return (*point - rect.min) / glm::max(rect.Size(), 1.f);
}

std::optional<Vec3> ScreenToWorld(const Node* node, Vec2 screenPoint) {
  const std::optional<Vec2> point = ScreenToLocal(node, screenPoint);
  if (!point) return std::nullopt;
  return node->ToWorld({*point, 0});
}

std::optional<Vec2> ScreenCenter(const Node* node) {
  const Camera* camera = CameraOf(node);
  if (!camera) return std::nullopt;
  return camera->WorldToScreen(node->ToWorld({node->LocalRect().Center(), 0}));
}

std::optional<Rect> ScreenRect(const Node* node) {
  const Camera* camera = CameraOf(node);
  if (!camera) return std::nullopt;
  const Rect local = node->LocalRect();
  // Starts inside out, so that the first corner sets both ends.
  Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
  // All four corners count, since a rotated node can have its extremes at any of them.
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = camera->WorldToScreen(node->ToWorld({corner, 0}));
    seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
  }
  return seen;
}

}  // namespace vorqa::engine
