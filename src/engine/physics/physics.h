#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// A rectangle in its node's plane that queries find while it is running.
class BoxCollider final : public Component {
 public:
  Vec2 size{1};
  Vec2 offset{};

  /// Its corners in the world's x-y plane, in order round it.
  std::array<Vec2, 4> Corners() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The names of the layers (Node::layer) that a query sees; none means all.
using LayerMask = std::vector<std::string>;

/// The colliders that the ray meets within the distance, the nearest first; equally near ones come
/// in the order they were enabled.
std::vector<BoxCollider*> RaycastAll(const Ray& ray, float distance, const LayerMask& mask = {});

/// The other colliders that overlap this one, which need not be running itself.
std::vector<BoxCollider*> OverlapAll(const BoxCollider& collider, const LayerMask& mask = {});

}  // namespace vorqa::engine
