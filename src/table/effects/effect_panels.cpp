#include "table/effects/effect_panels.h"

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/hit_test.h"

namespace vorqa::table {
namespace {

// Seconds; the templates' clips are as long.
constexpr float kWebTime = 0.83f;
constexpr float kWandTime = 1.4f;

}  // namespace

void EffectPanel::PlayAt(Vec2 screenPos, float seconds) {
  if (const auto point = ScreenToWorld(node(), screenPos)) node()->SetPosition(*point);
  closing_.Kill();
  closing_ = tween::After(this, seconds, [this] { CloseSelf(); });
}

void ShowSpiderWebAction::ShowAction(Vec2 screenPos) {
  PlayAt(screenPos, kWebTime);
  // Its clip and sparks start when they become active, and the last web may still be showing.
  node()->SetActive(false);
  node()->SetActive(true);
}

void UseMagicWandAction::ShowAction(Vec2 screenPos) {
  PlayAt(screenPos, kWandTime);
  const bool isRight = node()->Position().x > 0;
  if (isRight) {
    Node* wand = MaginWand->node();
    wand->SetLocalPosition(wand->LocalPosition() * Vec3(-1, 1, 1));
    wand->SetLocalScale({-1, 1, 1});
  }
  MaginWand->SetTrigger(isRight ? "R" : "L");
  Light->SetTrigger(isRight ? "R" : "L");
}

void UseMagicWandAction::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("MaginWand", MaginWand);
  fields("Light", Light);
}

REGISTER_COMPONENT(ShowSpiderWebAction);
REGISTER_COMPONENT(UseMagicWandAction);

}  // namespace vorqa::table
