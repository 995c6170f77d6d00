#pragma once

#include <memory>

#include "engine/draw/graphic.h"
#include "engine/draw/texture.h"

namespace vorqa::engine {

/// How a picture meets a rectangle of another shape.
enum class Fit {
  Stretch,
  Contain,  ///< All of the picture, as large as fits, in the middle.
  Cover,    ///< All of the rectangle; what overhangs is cut off.
};

/// Fills its node's rectangle with a sprite, or with plain colour while it has none.
class Image final : public Graphic {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  std::shared_ptr<Sprite> sprite;
  /// Nine-slice borders in nominal pixels: left, top, right, bottom. They keep their size while the
  /// middle stretches, and shrink only when the rectangle is too small for them.
  Vec4 slice{};
  /// The fraction that shows, counted from `fillFrom`.
  float fill = 1;
  Edge fillFrom = Edge::Left;
  /// For a sprite without a slice.
  Fit fit = Fit::Stretch;

  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;
};

/// Shows a texture that arrives later, such as a download or a snapshot, and nothing until then.
/// One from outside is kept at the size that the layout shows it at.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Fit fit = Fit::Stretch;

  /// Has `picture` decoded meanwhile, for the size and part of it that would show here.
  void Preload(const Texture& picture) const;
  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;
};

}  // namespace vorqa::engine
