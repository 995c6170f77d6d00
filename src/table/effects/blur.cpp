/*
 * Blurs one frame of a camera's picture and offers it as a background. RapidBlurEffect handles a
 * single frame after it is enabled and sends the finished texture in SetBlurTexEvent.
 * BlurBgControl stores that texture, while showing, fading and hiding it are left to the alpha and
 * hide events, so the snapshot can be ready before it is seen.
 */
#include "table/effects/blur.h"

#include "engine/draw/effects/material.h"
#include "engine/draw/effects/render_texture.h"
#include "engine/template/fields.h"

namespace vorqa::table {
namespace {

constexpr char ShaderName[] = "Unlit/UIBlur";
constexpr char kSpreadUniform[] = "_DownSampleValue";
enum Pass { kShrink, kBlurDown, kBlurAcross };

/// How often the picture's sides are halved.
constexpr int DownSampleNum = 1;
constexpr float BlurSpreadSize = 1;
constexpr int BlurIterations = 2;

}  // namespace

void RapidBlurEffect::OnRenderImage(const RenderTexture& source) {
  // Comes before the shader check, so that a missing shader does not repeat the attempt on every
  // frame.
  SetEnabled(false);
  const auto shader = FindShader(ShaderName);
  if (!shader) return;

  constexpr int kDivisor = 1 << DownSampleNum;
  constexpr float kSpread = BlurSpreadSize / kDivisor;
  const IVec2 size = source.PixelSize() / kDivisor;
  Material material(shader);
  material.SetFloat(kSpreadUniform, kSpread);
  auto picture = material.Apply(source, kShrink, size);
  for (int i = 0; i < BlurIterations; ++i) {
    // The spread grows by 1 each round: with a divisor of 2 it is 0.5, then 1.5.
    material.SetFloat(kSpreadUniform, kSpread + i);
    picture = material.Apply(*picture, kBlurDown, size);
    picture = material.Apply(*picture, kBlurAcross, size);
  }
  SendEvent(shell::SetBlurTexEvent{.rt = picture});
}

void BlurBgControl::Awake() {
  RegisterEvent<&BlurBgControl::SetBlurBg>(this);
  RegisterEvent<&BlurBgControl::HideBlurBg>(this);
  RegisterEvent<&BlurBgControl::AdjustBlurAlpha>(this);
}

void BlurBgControl::SetBlurBg(const shell::SetBlurTexEvent& event) { Bg->texture = event.rt; }

void BlurBgControl::HideBlurBg(const shell::HideBlurBgEvent&) {
  Bg->node()->SetActive(false);
  canvasGroup->alpha = 0;
}

void BlurBgControl::AdjustBlurAlpha(const shell::AdjustBlurByAlphaEvent& event) {
  Bg->node()->SetActive(true);
  canvasGroup->alpha = event.AlphaValue;
}

void BlurBgControl::Describe(Fields& fields) {
  fields("Bg", Bg);
  fields("canvasGroup", canvasGroup);
}

REGISTER_COMPONENT(BlurBgControl);

}  // namespace vorqa::table
