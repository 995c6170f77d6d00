#pragma once

#include "engine/draw/texture.h"

namespace vorqa::engine {

/// An opaque picture that is drawn into. Letting go of it frees its video memory.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(IVec2 size);

  Bitmap ReadPixels() const override;
};

}  // namespace vorqa::engine
