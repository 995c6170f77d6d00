#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// A corner of a quad in its node's space. `uv` is in the picture, (0, 0) at its bottom left.
struct Vertex {
  Vec3 position{};
  Vec2 uv{};
  Color color;
};

/// Takes a graphic's quads, and applies its node's transform and the alpha and clip above it.
class Painter {
 public:
  /// A null texture paints plain colour.
  virtual void Quad(const Texture* texture, Rect rect, Color color, Rect uv = {{0, 0}, {1, 1}}) = 0;
  /// Four vertices a quad: bottom left, bottom right, top right, top left.
  virtual void Quads(const Texture* texture, std::span<const Vertex> vertices) = 0;
  /// The pixels of the logical screen that a size in the node's space spans, at its origin.
  virtual Vec2 OnScreen(Vec2 size) const = 0;

 protected:
  ~Painter() = default;
};

/// A component that is drawn. Its fields are read afresh on every frame, so code just sets them.
///
/// Under a Canvas, graphics draw in tree order. Elsewhere the main camera draws them by sorting
/// order.
class Graphic : public Component {
 public:
  Color color;
  /// Outside a canvas: higher draws later, within the nearest SortingGroup.
  int sortingOrder = 0;
  /// Under a canvas: its rectangle stops the pointer, which then goes to the nearest widget above
  /// it.
  bool catchesPointer = false;

  virtual void Paint(Painter& painter) = 0;
  void Describe(Fields& fields) override;

 protected:
  Graphic() : Component(Role::Graphic) {}
};

}  // namespace vorqa::engine
