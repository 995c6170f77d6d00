#include "table/effects/table_effects.h"

#include "engine/draw/camera.h"
#include "framework/ui/ui_kit.h"
#include "shell/tables/panel_res.h"
#include "table/effects/effect_panels.h"

namespace vorqa::table {
namespace {

constexpr float kWandScale = 0.7f;

template <class Effect>
Effect* Show(std::string_view panel, Vec3 point) {
  auto* effect = UIKit::OpenPanel<Effect>(panel, {.level = UILevel::AnimationUnder,
                                                  .openAction = PanelOpenAction::Normal,
                                                  .openAudio = false,
                                                  .closeAudio = false});
  if (effect) effect->ShowAction(Camera::Main()->WorldToScreen(point));
  return effect;
}

}  // namespace

void ShowSpiderWeb(Vec3 point) { Show<ShowSpiderWebAction>(PanelRes::GAME_SPIDER_WEB, point); }

void ShowMagicWand(Vec3 point) {
  if (auto* wand = Show<UseMagicWandAction>(PanelRes::GAME_MAGIC_WAND, point))
    wand->node()->SetLocalScale({point.x > 0 ? kWandScale : -kWandScale, kWandScale, kWandScale});
}

}  // namespace vorqa::table
