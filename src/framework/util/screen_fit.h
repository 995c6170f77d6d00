#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/property.h"

namespace vorqa::framework {

/// The screen that the game is designed for.
namespace GameConfig {
inline constexpr Vec2 DesignResolution{720, 1280};
/// Design pixels in one world unit.
inline constexpr float PixelsPerUnit = 100;
}  // namespace GameConfig

/// Fits the design resolution onto the screen with the camera of its node, and publishes the fit
/// for the layouts that follow it.
class CameraResolutionAdapter final : public Component {
 public:
  /// Expand keeps the whole design visible; with Shrink the design fills the screen.
  enum class AdapterType { Height, Width, Expand, Shrink };

  /// Screen pixels in one design pixel.
  static BindableProperty<float>& ScaleFit();
  /// Whether the screen's width decided the fit.
  static bool IsWidthAdapter();

  void UpdateAdapter(Vec2 screenSize);
  void Describe(Fields& fields) override;

  Vec2 DesignResolution = GameConfig::DesignResolution;
  AdapterType Adapter = AdapterType::Expand;

 private:
  void Awake() override;
  bool FitsWidth(Vec2 scale) const;
};

}  // namespace vorqa::framework
