#pragma once

#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "spider/model/spider_game_model.h"
#include "spider/model/spider_level_model.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::test {

/// Lets a fixture send commands, queries and events as a controller does, and gives it short names
/// for the running game's models.
class GameAccess : public IController {
 protected:
  static spider::SpiderGameModel& Game() { return *GetModel<spider::SpiderGameModel>(); }
  static spider::SpiderLevelModel& Levels() { return *GetModel<spider::SpiderLevelModel>(); }
  static shell::HallModel& Hall() { return *GetModel<shell::HallModel>(); }
  static shell::UserModel& User() { return *GetModel<shell::UserModel>(); }
  static themes::PushMapActivityModel& Journey() {
    return *GetModel<themes::PushMapActivityModel>();
  }
};

}  // namespace vorqa::test
