/*
 * Loads level files and starts a game from one deal in them. A new game first settles the deal's
 * file, index and text, then switches journey mode, saves and reports the choice, and finally
 * sends the deal to the table. Replays use the stored deal, while other types choose an index by
 * progress, by date or at random.
 */
#include "spider/commands/level_commands.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/runtime/random.h"
#include "shell/events/game_events.h"
#include "shell/events/theme_events.h"
#include "shell/events/web_events.h"
#include "shell/storage/config_utillity.h"
#include "spider/board/deck.h"
#include "spider/commands/report_commands.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::spider {

using namespace shell;
using enum SPIDER_DELA_CFG_TYPE;

void SpiderInitLevelCommands::HandleModelData() {
  Levels().SetLevelCfg(fileName_, GetUtility<ConfigUtillity>()->LoadConfig<LevelConfig>(
                                      fileName_, IsValidLevelFile));
}

void UpdateLevelCommands::HandleModelData() {
  LevelConfig config;
  // A text that fails to parse or validate leaves the level file loaded before in use.
  if (!JsonUtils::FormJson(json_, config) || !IsValidLevelFile(config))
    return LogWarning("The downloaded level file {} is not valid and is ignored", fileName_);
  Levels().SetLevelCfg(fileName_, std::move(config));
}

void GetNormalLevelCommands::HandleModelData() {
  // Comes first because the steps below use the file name, index and deal it sets, and for a daily
  // deal the entry type too.
  PickDeal();
  SwitchJourney();
  Levels().SaveCurLevel(fileName_, index_);
  Levels().SetCurLevelArry(level_);
  Levels().PlayerLevelAdd();
  Game().IsDaily = IsLevelDaily(fileName_);
  Game().SaveDailyData();
  SendEvent(DebugShowLevelEvent{Levels().CurLevel});
  SendEvent(SpiderEnterLevelEvent(level_, Levels().TotalLevels, enterType_));
  Levels().ResetLevelStatisticData();
  Levels().SetStartData();
  Levels().SetEnterMode(enterType_);
  SendCommand<themes::CheckSetPushMapCommand>();
  SendCommand<CheckReportFirstDayEnterLevelCommand>();
}

void GetNormalLevelCommands::HandleEvent() {
  SendEvent(StartDealEvent{level_, IsLevelDaily(fileName_)});
}

void GetNormalLevelCommands::PickDeal() {
  // The deal's file may have been replaced since, so a replay takes the stored string. Without a
  // sound one it becomes a new deal.
  if (dealType_ == RESTART && IsValidDeal(Levels().GetCurLevelArry())) {
    fileName_ = Levels().curLevelCfgName;
    index_ = Levels().curLevelIndex;
    level_ = Levels().GetCurLevelArry();
    return;
  }
  fileName_ = GetLevelFileNameByDealTypeAndSuitCount(Hall().curSpiderSuitCount(), dealType_);
  const auto& deals = Levels().GetLevelCfgByFileName(fileName_).data;
  // Stops here because an empty list would mean a remainder by zero in TakeIndex and no deal to
  // read.
  if (deals.empty()) throw std::logic_error("The level file " + fileName_ + " is not loaded");
  index_ = TakeIndex(deals);
  level_ = deals[index_];
}

int GetNormalLevelCommands::TakeIndex(const std::vector<std::string>& deals) {
  const int count = std::ssize(deals);
  switch (dealType_) {
    case FIEXD: {
      // Wraps around at the end of the file: with 10 deals, level 12 takes index 2.
      const int index = Levels().SpiderCurFixedLevel % count;
      Levels().FixLevelChange();
      return index;
    }
    case GUIDE: {
      const int index = Levels().GetCurGuideLevelIndex(Hall().curSpiderSuitCount());
      Levels().GuideLevelRecord(Hall().curSpiderSuitCount(), deals[index]);
      return index;
    }
    case DAILY: {
      Game().ChangeDailyChallengeData(dateTime_);
      enterType_ = Hall().SpiderDailyChallenge.contains(DayKey(dateTime_))
                       ? SOLITAIRE_ENTRY_TYPE::DAILY_DEAL_AGAIN
                       : SOLITAIRE_ENTRY_TYPE::DAILY_DEAL_FRESH;
      // Whole days from the start date pick the deal, so a date keeps its index while the file
      // keeps its length: day 45 with 30 deals takes index 15. The absolute value keeps dates
      // before the start from giving a negative index.
      const auto sinceFirst = std::chrono::abs(dateTime_ - SpiderGameModel::startDateTime);
      return sinceFirst / std::chrono::days(1) % count;
    }
    default:
      return GetRandom().Int(0, count);
  }
}

void GetNormalLevelCommands::SwitchJourney() const {
  // Read before the flag is set, so that leaving a journey can be noticed and the background
  // updated just then.
  const bool wasJourney = Game().IsPushMapLevel();
  Game().IsPushMap.SetValue(isPushMap);
  if (isPushMap)
    SendCommand<themes::ReportPushMapEventCommand>(themes::ENUM_JOURNEY_EVENT_TYPE::deal);
  if (wasJourney && !isPushMap) SendEvent<MainBgUpdate>();
}

}  // namespace vorqa::spider
