/*
 * Late in a frame, captures what its node's running camera sees and hands it to the subclass.
 */
#include "engine/draw/effects/image_step.h"

#include "engine/draw/camera.h"

namespace vorqa::engine {

void ImageStep::LateUpdate() {
  const Camera* camera = node()->Get<Camera>();
  if (camera && camera->IsRunning()) OnRenderImage(*CaptureScreen(camera));
}

}  // namespace vorqa::engine
