/*
 * Keeps the bar's labels in step with the models by observing their properties. Each registration
 * also runs its callback with the present value, so the labels are right before the first change
 * and the bar needs no refresh of its own.
 */
#include "shell/bars/game_top_menu.h"

#include "engine/template/fields.h"
#include "framework/util/time_utils.h"
#include "shell/models/hall_model.h"
#include "spider/model/spider_game_model.h"

namespace vorqa::shell {

void GameTopMenu::Start() {
  // One setting governs both nodes: switching the moves off hides the time too.
  GetModel<HallModel>()->MovesState.RegisterWithInitValue(this, [this](bool show) {
    TimeObj->SetActive(show);
    MovesObj->SetActive(show);
  });
  spider::SpiderGameModel& game = *GetModel<spider::SpiderGameModel>();
  game.Score.RegisterWithInitValue(this,
                                   [this](int score) { ScoreText->text = std::to_string(score); });
  game.Moves.RegisterWithInitValue(this,
                                   [this](int moves) { MovesText->text = std::to_string(moves); });
  game.TimeCount.RegisterWithInitValue(
      this, [this](std::int64_t seconds) { TimeText->text = TimeUtils::FormatTwoTime(seconds); });
}

void GameTopMenu::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("TimeObj", TimeObj);
  fields("MovesObj", MovesObj);
  fields("ScoreText", ScoreText);
  fields("TimeText", TimeText);
  fields("MovesText", MovesText);
}

REGISTER_COMPONENT(GameTopMenu);

}  // namespace vorqa::shell
