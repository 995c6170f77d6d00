#include "shell/commands/deal_requests.h"

#include "shell/events/game_events.h"
#include "spider/model/spider_game_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::shell {
namespace {

/// Reports how a running journey deal ends, and answers the mode of the deal that follows.
ENUM_GAME_MODE LeaveDeal(themes::JourneyResult result) {
  if (!ICanGetModel::GetModel<spider::SpiderGameModel>()->IsPushMapLevel()) {
    return ENUM_GAME_MODE::unknown;
  }
  ICanSendCommand::SendCommand<themes::ReportPushMapEventCommand>(result);
  return ENUM_GAME_MODE::pushMap;
}

}  // namespace

void RequestNewDealCommand::HandleEvent() {
  const ENUM_GAME_MODE mode = LeaveDeal(themes::JourneyResult::LeftForAnotherDeal);
  SendEvent(NewDealGameEvent{.newDealType = entry_, .gameMode = mode});
}

void RequestRestartCommand::HandleEvent() {
  SendEvent(RestartGameEvent{.gameMode = LeaveDeal(themes::JourneyResult::Restarted)});
}

}  // namespace vorqa::shell
