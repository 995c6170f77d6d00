/*
 * Scales the design resolution to the screen, sets the camera to match and publishes the result.
 * Awake makes the first fit, and UpdateAdapter can be called again with another screen size. The
 * last fit lives in one shared service, which the static getters read.
 */
#include "framework/util/screen_fit.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/template/fields.h"

namespace vorqa::framework {
namespace {

/// The fit that was made last; a service.
struct ScreenFit {
  // Readers that come before the first fit get one screen pixel for each design pixel.
  BindableProperty<float> scale{1};
  bool byWidth = false;
};

void ShowHalfHeight(Camera& camera, float halfHeight) {
  if (camera.orthographic) {
    camera.orthographicSize = halfHeight;
    return;
  }
  // Half the visible height is distance times the tangent of half the view angle: 6.4 units at 60
  // degrees need a distance of about 11.1.
  const float distance = halfHeight / std::tan(glm::radians(camera.fieldOfView) / 2);
  Node* node = camera.node();
  // Keeps the camera on its side of the origin; from z = 0 it goes to the negative side.
  node->SetLocalPosition({0, 0, node->LocalPosition().z > 0 ? distance : -distance});
}

}  // namespace

REGISTER_COMPONENT(CameraResolutionAdapter);

BindableProperty<float>& CameraResolutionAdapter::ScaleFit() { return Service<ScreenFit>().scale; }

bool CameraResolutionAdapter::IsWidthAdapter() { return Service<ScreenFit>().byWidth; }

void CameraResolutionAdapter::Describe(Fields& fields) {
  fields("DesignResolution", DesignResolution);
  fields("Adapter", Adapter, {"Height", "Width", "Expand", "Shrink"});
}

void CameraResolutionAdapter::Awake() { UpdateAdapter(ScreenSize()); }

void CameraResolutionAdapter::UpdateAdapter(Vec2 screenSize) {
  Camera* camera = node()->Get<Camera>();
  if (!camera) return LogError("Camera is null!");

  const Vec2 scales = screenSize / DesignResolution;
  ScreenFit& fit = Service<ScreenFit>();
  fit.byWidth = FitsWidth(scales);
  const float scale = fit.byWidth ? scales.x : scales.y;
  // A 1080x2400 screen under Expand has scales 1.5 and 1.875; width decides, and the half height
  // becomes 2400 / 1.5 / 2 / 100 = 8 units.
  ShowHalfHeight(*camera, screenSize.y / scale / 2 / GameConfig::PixelsPerUnit);
  // Last, so that its listeners find the camera already fitted.
  fit.scale.SetValue(scale);
}

bool CameraResolutionAdapter::FitsWidth(Vec2 scale) const {
  // Expand takes the smaller scale and Shrink the larger.
  if (Adapter == AdapterType::Expand) return scale.x <= scale.y;
  if (Adapter == AdapterType::Shrink) return scale.x >= scale.y;
  return Adapter == AdapterType::Width;
}

}  // namespace vorqa::framework
