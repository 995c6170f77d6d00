/*
 * Opens the web and wand panels over a point of the table. The point goes from the table's world
 * through the game camera to the screen, and the panel's ShowAction turns it back into a place in
 * the UI. SpiderGameModel must already have its curGameLayer, since that layer's camera does the
 * first step.
 */
#include "table/effects/table_effects.h"

#include "framework/ui/ui_kit.h"
#include "framework/util/screen_fit.h"
#include "services/platform/platform.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_game_model.h"
#include "table/effects/effect_panels.h"
#include "table/layer/common_game_layer.h"

namespace vorqa::table {
namespace {

constexpr float kWandScale = 0.7f;

template <class Effect>
Effect* Show(std::string_view panel, Vec3 point) {
  auto* effect = UIKit::OpenPanel<Effect>(panel, {.level = UILevel::AnimationUnder,
                                                  .openAction = PanelOpenAction::Normal,
                                                  .openAudio = false,
                                                  .closeAudio = false});
  const Camera* camera = ICanGetModel::GetModel<SpiderGameModel>()->curGameLayer->GameCamera;
  if (effect) effect->ShowAction(camera->WorldToScreen(point));
  return effect;
}

}  // namespace

void ShowSpiderWepAni(Vec3 target) {
  // Under a notch the web hangs half of its inset below the King's place.
  const float lower =
      services::Platform::Instance().GetSafeAreaMaxY() * 0.5f / GameConfig::PixelsPerUnit;
  Show<ShowSpiderWebAction>(PanelRes::GAME_SPIDER_WEB, {target.x, target.y - lower, 0});
}

void ShowMagicWand(Vec3 point) {
  // The scale is set anew each time. A point at or left of the middle gets -0.7 for x, which
  // mirrors the panel about its own place.
  if (auto* wand = Show<UseMagicWandAction>(PanelRes::GAME_MAGIC_WAND, point))
    wand->node()->SetLocalScale({point.x > 0 ? kWandScale : -kWandScale, kWandScale, kWandScale});
}

}  // namespace vorqa::table
