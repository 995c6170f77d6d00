/*
 * Gives drawing tests short ways to build a scene and look at its middle pixel. The helpers create
 * nodes with their components already set up and return plain pointers for further changes. A test
 * adds a camera or a canvas first, then sprites or boxes, and compares screenshots with the
 * colours here, written as 0xRRGGBB.
 */
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace vorqa::test {

inline constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;
inline constexpr unsigned kBlack = 0x000000, kWhite = 0xffffff;

/// Builds scenes to be drawn.
class DrawTest : public EngineTest {
 protected:
  static Camera* AddMainCamera() {
    Camera* camera = Node::Create("camera")->Add<Camera>();
    camera->isMain = true;
    camera->node()->SetPosition({0, 0, -10});
    return camera;
  }

  /// A canvas with a perspective camera of that depth; the main camera's is 0.
  static Canvas* AddCanvas(int depth = 1) {
    Canvas* canvas = Node::Create("canvas")->Add<Canvas>();
    canvas->camera = Node::Create("canvas camera")->Add<Camera>();
    canvas->camera->orthographic = false;
    canvas->camera->depth = depth;
    // Comes last, once the camera has its projection.
    canvas->Fit();
    return canvas;
  }

  static SpriteRenderer* AddSprite(std::shared_ptr<Sprite> sprite, int order = 0,
                                   Node* parent = nullptr) {
    SpriteRenderer* renderer = Node::Create("sprite", parent)->Add<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
  }

  // The position is an offset from the parent's middle with y upwards: 360x640 at {-180, 320}
  // fills the upper left quarter of a 720x1280 canvas.
  static Image* AddBox(Node* parent, unsigned rgb, Vec2 size, Vec2 position = {}) {
    Image* image = Node::Create("box", parent)->Add<Image>();
    image->color = Color::Rgb(rgb);
    image->node()->SetSize(size);
    image->node()->SetAnchoredPosition(position);
    return image;
  }

  static Pixel Middle() { return Screenshot().At(360, 640); }
};

}  // namespace vorqa::test
