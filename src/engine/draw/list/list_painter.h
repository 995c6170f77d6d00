#pragma once

#include <array>

#include "engine/draw/graphic.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::engine {

/// Projects graphics' quads into a draw list. It cuts them to their clip here and not on the
/// graphics card, so a clip costs no draw call.
class ListPainter final : public Painter {
 public:
  /// `pixels` is the size of the picture that the list is for.
  ListPainter(DrawList& list, IVec2 pixels);

  void SetCamera(const Camera& camera);
  /// Sets the space, fade and clip of the quads that follow.
  void Begin(const Mat4& toWorld, float alpha, const Rect& clip);
  /// Whether anything painted since Begin is in view.
  bool Painted() const { return painted_; }
  /// The part of `clip` that the node's rectangle spans.
  Rect Narrow(const Rect& clip, const Node& node) const;

  void Quad(const Texture* texture, Rect rect, Color color, Rect uv) override;
  void Quads(const Texture* texture, std::span<const Vertex> vertices) override;
  Vec2 OnScreen(Vec2 size) const override;

 private:
  using Corners = std::array<DrawVertex, 4>;

  Corners CornersOf(const Rect& rect, Pixel color, const Rect& uv) const;
  Pixel Faded(Color color) const;
  /// Pixels of a screen of that many that one unit of the node's space spans, at its origin.
  Vec2 PixelsPerUnit(Vec2 screen) const;
  bool IsTurned() const;
  void EmitSmoothed(const Texture* texture, const Rect& rect, Pixel color);
  void Emit(const Texture* texture, const Corners& corners);

  DrawList& list_;
  Atlas& atlas_;
  Vec2 pixels_;
  glm::mat4x3 worldToScreen_{}, toScreen_{};  // to x, y and w
  float alpha_ = 1;
  Rect clip_ = kWholeScreen;
  bool painted_ = false;
};

}  // namespace vorqa::engine
