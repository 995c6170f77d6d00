/*
 * Makes textures that can be drawn into, reads them back, and captures the cameras' view by
 * drawing a freshly built list into a new one.
 */
#include "engine/draw/effects/render_texture.h"

#include "engine/draw/gl/renderer.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/runtime/runtime.h"

namespace vorqa::engine {

// A side of zero or less becomes 1.
RenderTexture::RenderTexture(IVec2 size) : Texture("render texture", glm::max(size, 1)) {
  Service<Atlas>().PlaceTarget(*this);
}

Bitmap RenderTexture::ReadPixels() const { return Service<Renderer>().Read(*this); }

std::shared_ptr<RenderTexture> CaptureScreen(const Camera* only) {
  const auto target = std::make_shared<RenderTexture>(ScreenSize());
  DrawList list;
  BuildDrawList(list, target->PixelSize(), only);
  Service<Renderer>().Draw(list, *target);
  return target;
}

}  // namespace vorqa::engine
