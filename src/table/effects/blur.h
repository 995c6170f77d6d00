#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/effects/image_step.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "shell/events/effect_events.h"

// A journey's photo goes out of focus once play begins, so that the cards stand out.
namespace vorqa::table {

/// Sends one blurred snapshot of its camera's picture each time it is enabled.
class RapidBlurEffect final : public ImageStep, ICanSendEvent {
  void OnRenderImage(const RenderTexture& source) override;
};

/// Shows the latest snapshot over the background.
class BlurBgControl final : public Component, ICanRegisterEvent {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void SetBlurBg(const shell::SetBlurTexEvent& event);
  void HideBlurBg(const shell::HideBlurBgEvent&);
  void AdjustBlurAlpha(const shell::AdjustBlurByAlphaEvent& event);

  Ref<RawImage> Bg;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace vorqa::table
