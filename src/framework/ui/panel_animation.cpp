/*
 * Animates a panel's alpha and scale with tweens. Each value has one tween, which is killed before
 * the next starts, so a Close in the middle of an Open does not leave two of them pulling on the
 * same value. PanelOpenScale runs the base class's fade beside its own scaling.
 */
#include "framework/ui/panel_animation.h"

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"

namespace vorqa::framework {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSmallestScale = 0.01f;

}  // namespace

void PanelAnimation::Open() {
  node()->GetOrAdd<CanvasGroup>()->alpha = 0;
  FadeTo(1);
}

void PanelAnimation::Close(Tween::Callback onEnd) { FadeTo(0).OnComplete(std::move(onEnd)); }

Tween PanelAnimation::FadeTo(float alpha) {
  fade_.Kill();
  return fade_ = tween::Fade(node()->GetOrAdd<CanvasGroup>(), alpha, kFadeSeconds);
}

void PanelOpenScale::Open() {
  PanelAnimation::Open();
  Scaled()->SetLocalScale(Vec3(kSmallestScale));
  // OutBack runs past full size before it settles at 1.
  ScaleTo(1, kGrowSeconds, Ease::OutBack);
}

void PanelOpenScale::Close(Tween::Callback onEnd) {
  // The end is reported by the fade alone, which takes 0.3 seconds; the shrinking takes 0.2 and
  // fits within it.
  PanelAnimation::Close(std::move(onEnd));
  ScaleTo(kSmallestScale, kShrinkSeconds, Ease::InBack);
}

void PanelOpenScale::ScaleTo(float scale, float seconds, Ease ease) {
  scale_.Kill();
  scale_ = tween::Scale(Scaled(), Vec3(scale), seconds).SetEase(ease);
}

void PanelOpenScale::Describe(Fields& fields) { fields("Container", Container); }

REGISTER_COMPONENT(PanelOpenFade);
REGISTER_COMPONENT(PanelOpenScale);

}  // namespace vorqa::framework
