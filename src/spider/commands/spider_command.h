#pragma once

#include "framework/core/roles.h"
#include "shell/models/hall_model.h"
#include "spider/model/spider_game_model.h"
#include "spider/model/spider_level_model.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::spider {

/// The base of the commands of this folder: short names for what nearly all of them use.
class SpiderCommand : public AbstractCommand {
 protected:
  using Rules = SpiderRuleUtility;

  static SpiderGameModel& Game() { return *GetModel<SpiderGameModel>(); }
  static SpiderLevelModel& Levels() { return *GetModel<SpiderLevelModel>(); }
  static shell::HallModel& Hall() { return *GetModel<shell::HallModel>(); }
  static PileMap& Piles() { return Game().GameCards; }
};

}  // namespace vorqa::spider
