/*
 * Supports the user interface tests with a fixture that builds nodes from JSON below a canvas, and
 * with a painter that records instead of drawing. A test makes a node, sets its fields and hands
 * the graphic to RecordingPainter, whose constructor paints at once. It then compares the recorded
 * quads, which are kept in painting order.
 */
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/scene/node.h"
#include "engine/template/template.h"
#include "support/engine_test.h"

namespace vorqa::test {

/// Keeps what a graphic paints.
class RecordingPainter final : public Painter {
 public:
  struct Painted {
    const Texture* texture;
    Rect rect, uv;
    Color color;
  };

  explicit RecordingPainter(Graphic* graphic) { graphic->Paint(*this); }

  void Quad(const Texture* texture, Rect rect, Color color, Rect uv) override {
    quads.push_back({texture, rect, uv, color});
  }
  void Quads(const Texture* texture, std::span<const Vertex> corners) override {
    // Four corners make one quad, so their number must be a multiple of four. Corners 0 and 2 are
    // opposite and span the rectangle; corner 0 gives the colour.
    for (; !corners.empty(); corners = corners.subspan(4)) {
      Quad(texture, {corners[0].position, corners[2].position}, corners[0].color,
           {corners[0].uv, corners[2].uv});
    }
  }

  Vec2 OnScreen(Vec2 size) const override { return size; }

  Rect Bounds() const {
    // With nothing painted, at() throws instead of giving an empty rectangle.
    Rect bounds = quads.at(0).rect;
    for (const Painted& quad : quads) {
      bounds = {glm::min(bounds.min, quad.rect.min), glm::max(bounds.max, quad.rect.max)};
    }
    return bounds;
  }

  std::vector<Painted> quads;
};

/// A test with a canvas under a perspective camera.
class CanvasTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{360, 640};

  static Node* Make(const std::string& json, Node* parent) {
    return Template("test", json).Instantiate(parent);
  }
  Node* Make(const std::string& json) { return Make(json, canvas); }
  template <class T>
  T* The(std::string_view name) {
    return canvas->FindBelow(name)->Get<T>();
  }

  // Base members are set up before those of derived fixtures, so their initialisers can already
  // call Make.
  Node* canvas = Make(R"({"children": [{"name": "camera", "Camera": {"orthographic": false}},
                                       {"name": "canvas", "Canvas": {"camera": "camera"}}]})",
                      nullptr)
                     ->Find("canvas");
};

}  // namespace vorqa::test
