/*
 * Answers ray and overlap queries over the colliders that are enabled, which enter and leave a
 * shared running list as they are switched on and off. Both queries turn a collider into four
 * world corners and look for an edge that separates it from the other shape. Depth matters only to
 * the ray.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <map>

#include "engine/scene/running_list.h"
#include "engine/template/fields.h"

namespace vorqa::engine {
namespace {

using Corners = std::array<Vec2, 4>;

bool Sees(const LayerMask& mask, const BoxCollider& collider) {
  return mask.empty() || std::ranges::find(mask, collider.node()->layer) != mask.end();
}

// The range that the corners cover along the axis. It is scaled by the axis's length, so only
// ranges on the same axis compare.
std::ranges::minmax_result<float> Shadow(const Corners& corners, Vec2 axis) {
  return std::ranges::minmax({glm::dot(corners[0], axis), glm::dot(corners[1], axis),
                              glm::dot(corners[2], axis), glm::dot(corners[3], axis)});
}

/// Whether an edge of `box` has all of `other` beyond it. A box without area separates from
/// anything.
bool Separates(const Corners& box, const Corners& other) {
  // Two edges are enough, as the opposite ones are parallel to them.
  return std::ranges::any_of(std::array{box[1] - box[0], box[2] - box[1]}, [&](Vec2 edge) {
    const Vec2 normal(-edge.y, edge.x);
    const auto own = Shadow(box, normal);
    const auto others = Shadow(other, normal);
    // Touching counts as apart: for unit squares side by side, the edge (0, 1) has the normal (-1,
    // 0) and the ranges -1 to 0 and -2 to -1, which meet at -1.
    return own.max <= others.min || others.max <= own.min;
  });
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
  fields("size", size);
  fields("offset", offset);
}

void BoxCollider::OnEnable() { RunningList<BoxCollider>::Add(this); }
void BoxCollider::OnDisable() { RunningList<BoxCollider>::Remove(this); }

std::array<Vec2, 4> BoxCollider::Corners() const {
  const auto corner = [this](float x, float y) -> Vec2 {
    // Size 2 by 4 with offset (1, 0) puts corner (-1, -1) at (0, -2) in the node's space.
    // Separates relies on neighbouring corners following each other.
    return node()->ToWorld(Vec3(offset + size * Vec2(x, y) / 2.f, 0));
  };
  return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

std::vector<BoxCollider*> RaycastAll(const Ray& ray, float distance, const LayerMask& mask) {
  // Such a ray runs parallel to the planes tested below, and the division would fail.
  if (ray.direction.z == 0) return {};
  // Sorts by distance and keeps equal keys in insertion order.
  std::multimap<float, BoxCollider*> hits;
  for (BoxCollider* collider : RunningList<BoxCollider>::All()) {
    // The collider counts as flat at its node's depth. `along` is in multiples of the direction:
    // from z = -10 with direction z = 2, a node at z = 0 gives 5.
    const float along = (collider->node()->Position().z - ray.origin.z) / ray.direction.z;
    if (along < 0 || along > distance || !Sees(mask, *collider)) continue;
    const Vec2 point = ray.origin + ray.direction * along;
    // The point stands in as a box of four equal corners. Only the collider's edges are tried,
    // because a box without area separates from everything.
    if (!Separates(collider->Corners(), {point, point, point, point}))
      hits.emplace(along, collider);
  }
  std::vector<BoxCollider*> colliders;
  for (const auto& hit : hits) colliders.push_back(hit.second);
  return colliders;
}

std::vector<BoxCollider*> OverlapAll(const BoxCollider& collider, const LayerMask& mask) {
  const Corners own = collider.Corners();
  std::vector<BoxCollider*> colliders;
  for (BoxCollider* other : RunningList<BoxCollider>::All()) {
    if (other == &collider || !Sees(mask, *other)) continue;
    const Corners others = other->Corners();
    // Both ways round are needed: with turned boxes, the separating edge may belong to just one of
    // them.
    if (!Separates(own, others) && !Separates(others, own)) colliders.push_back(other);
  }
  return colliders;
}

}  // namespace vorqa::engine
