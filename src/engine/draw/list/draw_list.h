#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/list/atlas.h"

namespace vorqa::engine {

/// The whole screen, in the coordinates of a draw list.
inline constexpr Rect kWholeScreen{{-1, -1}, {1, 1}};

/// A corner of a quad as the graphics card takes it.
struct DrawVertex {
  /// x, y and w; the screen is where x / w and y / w are between -1 and 1.
  Vec3 position;
  /// In the sheet.
  Vec2 uv;
  Pixel color;

  bool operator==(const DrawVertex&) const = default;
};

/// The quads of one draw call. Its pointers hold until the scene next changes.
struct Batch {
  /// The picture that a quad shows.
  struct Use {
    const Texture* texture;
    std::uint64_t serial;

    bool operator==(const Use&) const = default;
  };

  /// Null for plain colour.
  Sheet* sheet = nullptr;
  /// Four to a quad.
  std::vector<DrawVertex> vertices;
  /// One to a quad.
  std::vector<Use> uses;
  Rect bounds;
  /// Whether any vertex is.
  bool translucent = false;
  /// Whether one of its quads fills the screen.
  bool fillsScreen = false;
};

/// Everything that one picture of the scene draws, in order. Building it needs no GL.
class DrawList {
 public:
  /// Keeps its memory for the next frame.
  void Clear() {
    count_ = 0;
    soon_.clear();
  }
  /// Adds a convex polygon that lies on the screen. A null texture is plain colour.
  void Add(const Texture* texture, const Placement* placement, std::span<const DrawVertex> polygon);
  /// Notes a picture that is just out of sight, which a later list may show.
  void AddSoon(const Texture& texture) { soon_.push_back(&texture); }

  std::span<const Batch> Batches() const { return {batches_.data(), count_}; }
  std::span<const Texture* const> Soon() const { return soon_; }
  /// A part of the screen outside which both lists draw the same; empty when they are equal.
  std::optional<Rect> DifferenceFrom(const DrawList& other) const;
  /// How many quads both lists begin with alike, in batches of the same sheets, counted in order.
  std::size_t SharedStart(const DrawList& other) const;

 private:
  Batch& BatchFor(Sheet* sheet, const Rect& bounds);

  std::vector<Batch> batches_;
  std::size_t count_ = 0;
  std::vector<const Texture*> soon_;
};

/// The part of the screen that a polygon spans, between -1 and 1.
Rect BoundsOf(std::span<const DrawVertex> polygon);
/// Whether a polygon that lies on the screen covers all of it.
bool FillsScreen(std::span<const DrawVertex> polygon);

}  // namespace vorqa::engine
