#include "engine/draw/list/list_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace vorqa::engine {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
/// Plain colour over more than this (the screen is 4) is worth a draw call that reads no texture.
constexpr float kLargePlainArea = 1.5f;
/// An edge that drifts less than this from an axis, in pixels for a pixel, counts as straight.
constexpr float kStraightSlope = 1e-3f;

/// A quad with up to four corners cut off. It has spare room, because rounding can make a sliver
/// cross an edge more than twice.
struct Polygon {
  std::array<DrawVertex, 20> corners;
  std::size_t count = 0;

  void Add(const DrawVertex& corner) { corners[count++] = corner; }
  std::span<DrawVertex> All() { return {corners.data(), count}; }
};

/// How far inside the left, right, bottom and top edges a point is; negative outside.
Vec4 Inside(const Rect& clip, Vec3 point) {
  return {point.x - clip.min.x * point.z, clip.max.x * point.z - point.x,
          point.y - clip.min.y * point.z, clip.max.y * point.z - point.y};
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
          Pixel(glm::mix(Vec4(from.color), Vec4(to.color), share) + 0.5f)};
}

void CutAtEdge(Polygon& polygon, const Rect& clip, int edge) {
  Polygon whole = polygon;
  polygon.count = 0;
  for (std::size_t i = 0; i < whole.count; ++i) {
    const DrawVertex& from = whole.corners[i];
    const DrawVertex& to = whole.corners[(i + 1) % whole.count];
    const float fromDepth = Inside(clip, from.position)[edge];
    const float toDepth = Inside(clip, to.position)[edge];
    if (fromDepth >= 0) polygon.Add(from);
    if (fromDepth * toDepth < 0) polygon.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

/// Cuts before the division by w, which keeps perspective right and drops what is behind the
/// camera.
void Cut(Polygon& polygon, const Rect& clip) {
  Vec4 least = Inside(clip, polygon.corners[0].position);
  for (const DrawVertex& corner : polygon.All()) {
    least = glm::min(least, Inside(clip, corner.position));
  }
  for (int edge = 0; edge < 4; ++edge) {
    if (least[edge] < 0) CutAtEdge(polygon, clip, edge);
  }
}

bool IsLarge(std::span<const DrawVertex> polygon) {
  const Vec2 size = BoundsOf(polygon).Size();
  return size.x * size.y > kLargePlainArea;
}

}  // namespace

ListPainter::ListPainter(DrawList& list, IVec2 pixels)
    : list_(list), atlas_(Service<Atlas>()), pixels_(pixels) {}

void ListPainter::SetCamera(const Camera& camera) {
  const Mat4 matrix = camera.ViewProjection();
  for (int i = 0; i < 4; ++i) worldToScreen_[i] = {matrix[i].x, matrix[i].y, matrix[i].w};
}

void ListPainter::Begin(const Mat4& toWorld, float alpha, const Rect& clip) {
  toScreen_ = worldToScreen_ * toWorld;
  alpha_ = alpha;
  clip_ = clip;
  painted_ = false;
}

Rect ListPainter::Narrow(const Rect& clip, const Node& node) const {
  const glm::mat4x3 toScreen = worldToScreen_ * node.WorldMatrix();
  const auto [min, max] = node.LocalRect();
  Polygon polygon;
  for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    polygon.Add({toScreen * Vec4(corner, 0, 1)});
  }
  Cut(polygon, clip);
  return BoundsOf(polygon.All());
}

void ListPainter::Quad(const Texture* texture, Rect rect, Color color, Rect uv) {
  const Pixel faded = Faded(color);
  if (faded.a == 0) return;
  // A part of a picture has neighbours that it must meet without a seam.
  if (uv == kWholePicture && IsTurned()) return EmitSmoothed(texture, rect, faded);
  Emit(texture, CornersOf(rect, faded, uv));
}

void ListPainter::Quads(const Texture* texture, std::span<const Vertex> vertices) {
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    Corners corners;
    for (int i = 0; i < 4; ++i) {
      const auto& [position, uv, color] = vertices[i];
      corners[i] = {toScreen_ * Vec4(position, 1), uv, Faded(color)};
    }
    if (std::ranges::any_of(corners, [](auto& corner) { return corner.color.a > 0; })) {
      Emit(texture, corners);
    }
  }
}

Vec2 ListPainter::OnScreen(Vec2 size) const { return size * PixelsPerUnit(ScreenSize()); }

Vec2 ListPainter::PixelsPerUnit(Vec2 screen) const {
  const Vec2 toPixels = screen / 2.f / toScreen_[3].z;
  return {glm::length(Vec2(toScreen_[0]) * toPixels), glm::length(Vec2(toScreen_[1]) * toPixels)};
}

ListPainter::Corners ListPainter::CornersOf(const Rect& rect, Pixel color, const Rect& uv) const {
  const auto at = [&](float x, float y) {
    return toScreen_[0] * x + toScreen_[1] * y + toScreen_[3];
  };
  return {{{at(rect.min.x, rect.min.y), uv.min, color},
           {at(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, color},
           {at(rect.max.x, rect.max.y), uv.max, color},
           {at(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, color}}};
}

Pixel ListPainter::Faded(Color color) const {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a * alpha_), 0.f, 1.f);
  return Pixel(Vec4(Vec3(straight) * straight.a, straight.a) * 255.f + 0.5f);
}

/// Whether the plane's axes are off the screen's; perspective alone does not count.
bool ListPainter::IsTurned() const {
  const auto slants = [](Vec2 axis) {
    return std::min(axis.x, axis.y) > kStraightSlope * std::max(axis.x, axis.y);
  };
  return slants(glm::abs(Vec2(toScreen_[0]))) || slants(glm::abs(Vec2(toScreen_[1])));
}

/// Lets the outline fade out over one pixel, so that a turned picture has no stair-steps.
void ListPainter::EmitSmoothed(const Texture* texture, const Rect& rect, Pixel color) {
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 half = glm::min(0.5f / PixelsPerUnit(pixels_), size / 2.f);

  const Corners inner =
      CornersOf({rect.min + half, rect.max - half}, color, {half / size, 1.f - half / size});
  const Corners outer = CornersOf({rect.min - half, rect.max + half}, Pixel(0), kWholePicture);
  Emit(texture, inner);
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    Emit(texture, {outer[i], outer[next], inner[next], inner[i]});
  }
}

void ListPainter::Emit(const Texture* texture, const Corners& corners) {
  if (corners[0].position == corners[2].position) return;  // scaled to nothing
  Polygon polygon;
  for (const DrawVertex& corner : corners) polygon.Add(corner);
  Cut(polygon, clip_);
  if (polygon.count < 3) {
    // It may be scrolled into view, and is too large to be decoded within that frame.
    if (texture && !Atlas::SharesPage(*texture)) list_.AddSoon(*texture);
    return;
  }
  painted_ = true;

  if (!texture && IsLarge(polygon.All())) return list_.Add(nullptr, nullptr, polygon.All());
  if (!texture) texture = &atlas_.white();
  const Placement& placement = atlas_.Place(*texture);
  for (DrawVertex& corner : polygon.All()) {
    corner.uv = glm::mix(placement.uvMin, placement.uvMax, corner.uv);
  }
  list_.Add(texture, &placement, polygon.All());
}

}  // namespace vorqa::engine
