/*
 * Collects polygons as quads in batches that share a sheet, and compares two such lists. Add gets
 * a batch from BatchFor, widens its bounds and flags, then appends four vertices and one entry in
 * `uses` for each quad; the comparisons rely on that pairing. Only the first `count_` batches
 * belong to the list, and those beyond are kept for reuse.
 */
#include "engine/draw/list/draw_list.h"

#include <algorithm>
#include <cmath>

namespace vorqa::engine {
namespace {

/// How many batches a quad may be moved back past.
constexpr std::size_t kLookBack = 8;
/// The screen's area, less a rounding error.
constexpr float kScreenArea = 4 - 1e-4f;

// The third coordinate is the homogeneous divisor and must not be zero: (2, 1, 2) lands on (1,
// 0.5).
Vec2 OnScreen(const DrawVertex& vertex) { return Vec2(vertex.position) / vertex.position.z; }

bool FillsScreen(std::span<const DrawVertex> polygon, const Rect& bounds) {
  if (bounds.Size().x * bounds.Size().y < kScreenArea) return false;
  // Bounds alone would accept a diamond with corners at (±1, 0) and (0, ±1): they cover 4, but its
  // area is 2.
  float twiceArea = 0;
  Vec2 from = OnScreen(polygon.back());
  for (const DrawVertex& vertex : polygon) {
    const Vec2 to = OnScreen(vertex);
    twiceArea += from.x * to.y - to.x * from.y;
    from = to;
  }
  return std::abs(twiceArea) / 2 >= kScreenArea;
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::span<const DrawVertex> QuadOf(const Batch& batch, std::size_t index) {
  return std::span(batch.vertices).subspan(4 * index, 4);
}

/// Widens `difference` by the quads that have no twin. Twins are sought from both ends, so that a
/// quad more or less does not set all the later ones apart.
void AddDifference(const Batch& a, const Batch& b, std::optional<Rect>& difference) {
  const auto same = [&](std::size_t inA, std::size_t inB) {
    // The serial in `uses` tells apart pictures that held the same slot in turn, whose vertices
    // could be equal.
    return a.uses[inA] == b.uses[inB] && std::ranges::equal(QuadOf(a, inA), QuadOf(b, inB));
  };
  const auto add = [&](const Batch& batch, std::size_t index) {
    const Rect bounds = BoundsOf(QuadOf(batch, index));
    difference = Union(difference.value_or(bounds), bounds);
  };
  std::size_t endA = a.uses.size(), endB = b.uses.size();
  while (endA > 0 && endB > 0 && same(endA - 1, endB - 1)) --endA, --endB;
  // With P Q R against P X Q R, the ends stop at 1 and 2, so only X is added.
  for (std::size_t i = 0; i < std::max(endA, endB); ++i) {
    if (i < endA && i < endB && same(i, i)) continue;
    if (i < endA) add(a, i);
    if (i < endB) add(b, i);
  }
}

}  // namespace

Rect BoundsOf(std::span<const DrawVertex> polygon) {
  // Starts inside out, so that the first point within -1 to 1 sets both corners.
  Rect bounds{Vec2(1), Vec2(-1)};
  for (const DrawVertex& vertex : polygon) {
    const Vec2 point = OnScreen(vertex);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool FillsScreen(std::span<const DrawVertex> polygon) {
  return FillsScreen(polygon, BoundsOf(polygon));
}

void DrawList::Add(const Texture* texture, const Placement* placement,
                   std::span<const DrawVertex> polygon) {
  const Rect bounds = BoundsOf(polygon);
  Batch& batch = BatchFor(texture ? placement->sheet.get() : nullptr, bounds);
  batch.bounds = Union(batch.bounds, bounds);
  batch.fillsScreen |= FillsScreen(polygon, bounds);
  for (const DrawVertex& vertex : polygon) batch.translucent |= vertex.color.a < 255;

  // A fan of quads, of which the last may be a triangle.
  const std::size_t last = polygon.size() - 1;
  // Five corners give 0 1 2 3 and then 0 3 4 4, whose repeated corner makes it a triangle.
  for (std::size_t i = 1; i < last; i += 2) {
    batch.uses.push_back({texture, texture ? placement->serial : 0});
    batch.vertices.insert(batch.vertices.end(),
                          {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, last)]});
  }
}

std::optional<Rect> DrawList::DifferenceFrom(const DrawList& other) const {
  // Batches are compared by index, so unequal counts leave nothing to pair; an empty result means
  // no difference.
  if (count_ != other.count_) return kWholeScreen;
  std::optional<Rect> difference;
  for (std::size_t i = 0; i < count_; ++i)
    AddDifference(batches_[i], other.batches_[i], difference);
  return difference;
}

std::size_t DrawList::SharedStart(const DrawList& other) const {
  std::size_t shared = 0;
  for (std::size_t i = 0; i < std::min(count_, other.count_); ++i) {
    const Batch &a = batches_[i], &b = other.batches_[i];
    if (a.sheet != b.sheet) break;
    std::size_t same = 0;
    while (same < std::min(a.uses.size(), b.uses.size()) && a.uses[same] == b.uses[same] &&
           std::ranges::equal(QuadOf(a, same), QuadOf(b, same)))
      ++same;
    shared += same;
    // Later quads count only if both batches ended together; otherwise the two drawing orders have
    // already parted.
    if (same < a.uses.size() || same < b.uses.size()) break;
  }
  return shared;
}

// A quad may join an earlier batch of its sheet when it touches nothing drawn since.
Batch& DrawList::BatchFor(Sheet* sheet, const Rect& bounds) {
  for (std::size_t back = 1; back <= std::min(count_, kLookBack); ++back) {
    Batch& earlier = batches_[count_ - back];
    // Tested before the overlap, because a quad appended to its own sheet's batch still draws
    // after what is there.
    if (earlier.sheet == sheet) return earlier;
    if (earlier.bounds.Overlaps(bounds)) break;
  }
  if (count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[count_++];
  batch.sheet = sheet;
  batch.vertices.clear();
  batch.uses.clear();
  // Add merges the same bounds again, which changes nothing.
  batch.bounds = bounds;
  batch.translucent = batch.fillsScreen = false;
  return batch;
}

}  // namespace vorqa::engine
