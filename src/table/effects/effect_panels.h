#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "framework/ui/ui_panel.h"

namespace vorqa::table {

/// A panel that plays at a point of the screen and then closes itself.
class EffectPanel : public UIPanel {
 protected:
  /// Playing again before the end starts the time anew.
  void PlayAt(Vec2 screenPos, float seconds);

 private:
  Tween closing_;
};

/// The web that is spun where a collected run lands.
class ShowSpiderWebAction final : public EffectPanel {
 public:
  void ShowAction(Vec2 screenPos);
};

/// The wand that is waved at the first card of the run that it takes.
class UseMagicWandAction final : public EffectPanel {
 public:
  void ShowAction(Vec2 screenPos);

  void Describe(Fields& fields) override;

 private:
  Ref<Animator> MaginWand;
  Ref<Animator> Light;
};

}  // namespace vorqa::table
