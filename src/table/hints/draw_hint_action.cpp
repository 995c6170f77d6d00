#include "engine/draw/sprite_renderer.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"

namespace vorqa::table {

/// The pointer that blinks on the stock when dealing is the thing to do.
class DrawHintAction final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Sprite", Sprite); }

 private:
  static constexpr float kFadeTime = 0.3f, kHoldTime = 0.2f;
  static constexpr int kBlinks = 3;

  void Awake() override {
    Sprite->color = Color().WithAlpha(0);
    Sequence(this)
        .Append(tween::Tint(Sprite, Color(), kFadeTime).SetEase(Ease::OutSine))
        .AppendInterval(kHoldTime)
        .Append(tween::Tint(Sprite, {0, 0, 0, 0}, kFadeTime).SetEase(Ease::OutSine))
        .SetLoops(kBlinks);
  }

  Ref<SpriteRenderer> Sprite;
};

REGISTER_COMPONENT(DrawHintAction);

}  // namespace vorqa::table
