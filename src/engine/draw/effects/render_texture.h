#pragma once

#include <memory>

#include "engine/draw/texture.h"

namespace vorqa::engine {

/// An opaque picture that is drawn into. Letting go of it frees its video memory.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(IVec2 size);

  Bitmap ReadPixels() const override;
};

/// Draws what the cameras see now, or `only` one, at the size of the logical screen. Off screen
/// this is all the drawing that ever happens.
std::shared_ptr<RenderTexture> CaptureScreen(const Camera* only = nullptr);

}  // namespace vorqa::engine
