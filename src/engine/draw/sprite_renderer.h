#pragma once

#include <memory>

#include "engine/draw/graphic.h"
#include "engine/draw/texture.h"

namespace vorqa::engine {

/// Shows a sprite in the world, centred on its node, or a rectangle of its colour when it has a
/// size and no sprite, which software GL fills for a fraction of what a picture costs. Under a
/// canvas, use an Image.
class SpriteRenderer final : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  /// In world units; zero means the sprite's own size.
  Vec2 size{};

  /// The size drawn, before the node's scale.
  Vec2 Size() const;

  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;
};

/// Sorts the graphics on and below its node among themselves, and as one against the rest.
class SortingGroup final : public Component {
 public:
  SortingGroup() : Component(Role::SortingGroup) {}

  /// Higher draws later.
  int sortingOrder = 0;

  void Describe(Fields& fields) override;
};

}  // namespace vorqa::engine
