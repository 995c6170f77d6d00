#pragma once

#include "engine/draw/effects/render_texture.h"
#include "engine/scene/behaviour.h"

namespace vorqa::engine {

/// A behaviour on a camera's node that is handed that camera's picture late in every frame while it
/// is enabled, also off screen. The picture on the screen stays as it is.
class ImageStep : public Behaviour {
 protected:
  /// `source` has the size of the logical screen.
  virtual void OnRenderImage(const RenderTexture& source) = 0;

 private:
  void LateUpdate() final;
};

}  // namespace vorqa::engine
