/*
 * Closes a game by turning the table, the counters and the clock into a report and a statistics
 * entry. The record must be made while the piles and the clock still exist, since the suit count
 * and play time are read from them. It stores the final score and best-score mark that the result
 * panel later reads back, so the panel has to follow the record.
 */
#include "spider/commands/end_commands.h"

#include <algorithm>

#include "framework/ui/ui_kit.h"
#include "shell/commands/statistics_commands.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "shell/records/result_data.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/panel_res.h"
#include "shell/tables/storage_keys.h"
#include "shell/timers/timer_mgr.h"
#include "spider/board/deck.h"
#include "spider/commands/report_commands.h"

namespace vorqa::spider {

using namespace shell;

namespace {

// A win earns kBonusPointSeconds divided by its play time, but no more than one in kFastestSeconds.
constexpr float kBonusPointSeconds = 250000;
constexpr int kFastestSeconds = 25;

constexpr int kFirstRateUsWin = 5;
constexpr int kRateUsInterval = 10;

int PlaySeconds() {
  // Without a registered clock the play time counts as 0.
  const auto clock = TimerMgr::Instance().GetTimer(TimerType::CorePlayTimer);
  return clock ? clock->GetDurationTime() : 0;
}

StatisticsType TypeOf(int suitCount) {
  if (suitCount <= 1) return spdierSuit1;
  return suitCount == 2 ? spdierSuit2 : spdierSuit4;
}

void AddWin(StatisticsData& data, int moves, float seconds) {
  // GamesWon goes up first so that the averages include this win: 300 moves over two wins and then
  // 120 give 420 / 3 = 140.
  ++data.GamesWon;
  data.TotalMoves += moves;
  data.FewestMoves = std::min(data.FewestMoves, moves);
  data.AvgMoves = data.TotalMoves / std::max(1, data.GamesWon);
  data.TotalTimeToWin += seconds;
  data.FastestWin = std::min(data.FastestWin, seconds);
  data.AvgTimeWin = data.TotalTimeToWin / std::max(1, data.GamesWon);
}

}  // namespace

void SavePlayerDataCommand::HandleModelData() {
  const int score =
      GetUtility<StorageUtillity>()->LoadCount(StorageKeys::SpiderGameScore, Game().Score);
  const int seconds = PlaySeconds();
  const int suits = CountSuits(Piles());
  // A table with no suits to count falls back to the suit setting.
  type_ = TypeOf(suits > 0 ? suits : Hall().curSpiderSuitCount());
  Levels().SetEndData();
  Report(score, seconds);
  // A lost game that is restarted is reported but adds nothing to the statistics;
  // DailyChallengeRestart does not stop here and is counted.
  if (!isWin_ && loseType_ == ENUM_GAME_FAILED_TYPE::Restart) return;
  RecordStatistics(score, seconds);
  if (isWin_) SendCommand<CheckReportFirstDayWinCommand>();
}

void SavePlayerDataCommand::HandleEvent() {
  if (isDaily_ && isWin_) SendCommand<SpiderDailyCompleteCommand>(Game().ChallengeTime);
  SendCommand<SaveStatisticsDataCommand>(type_);
}

void SavePlayerDataCommand::Report(int score, int seconds) const {
  SendEvent(SpiderEndLevelEvent{
      .level = Hall().GetPlayerTotalPlayedCount(),
      .levelid = Levels().GetCurLevelArry(),
      .score = score,
      .moves = Game().Moves,
      .validmoves = Game().ValidMovesFinal != 0 ? Game().ValidMovesFinal : Game().ValidMoves,
      .duration = seconds,
      .result = isWin_ ? SpiderEndLevelEvent::kWon : SpiderEndLevelEvent::kLost,
      .background = Hall().NowMainBgId,
      .cardback = Hall().NowCardbackId,
      .cardface = Hall().NowCardFaceId,
      .levelStatisticData = Levels().curLevelStatisticData,
      .loseType = static_cast<int>(loseType_)});
}

void SavePlayerDataCommand::RecordStatistics(int score, int seconds) const {
  StatisticsData& data = Hall().EditStatistics(*SuitCountOf(type_));

  // The floor of 25 seconds caps the bonus at 10000 and keeps a play time of 0 from dividing by
  // zero; a win in 300 seconds earns 833, the fraction dropped.
  const int bonus = isWin_ ? kBonusPointSeconds / std::max(seconds, kFastestSeconds) : 0;
  const int finalScore = score + bonus;
  auto* storage = GetUtility<StorageUtillity>();
  storage->SaveFloat(StorageKeys::VictoryScore, finalScore);
  // Equalling the best score so far counts as the highest, and a lost game, which gets no bonus,
  // writes both values too.
  storage->SaveBool(StorageKeys::IsHighestScore, finalScore >= data.Score);

  if (isWin_) AddWin(data, Game().Moves, seconds);
  ++data.GamesPlayed;
  // GamesPlayed already includes this game; the cast keeps the fraction, so 3 wins in 4 games give
  // 0.75 rather than 0.
  data.WinRate = static_cast<float>(data.GamesWon) / std::max(1, data.GamesPlayed);
  data.Score = std::max(data.Score, finalScore);
}

void ShowResultLayerCommand::HandleEvent() {
  const auto* storage = GetUtility<StorageUtillity>();
  const GameResultData result{
      .UseTime = TimeUtils::FormatTwoTime(PlaySeconds()),
      .Moves = Game().Moves,
      .Score = static_cast<int>(storage->LoadFloat(StorageKeys::VictoryScore)),
      .isBest = storage->LoadBool(StorageKeys::IsHighestScore),
      .IsDaily = isDaily_,
      .isPushMap = isPushMap_};
  UIKit::OpenPanel(PanelRes::GAME_RESULT, {.uiData = result});
}

void CheckOpenRateUsCommand::HandleModelData() {
  const int wins = Hall().GetPlayerTotalWinCount();
  // True at 5, 10 and 20 wins but not at 15.
  open_ = !GetModel<UserModel>()->OpenRateUs &&
          (wins == kFirstRateUsWin || wins % kRateUsInterval == 0);
  if (open_) Hall().ShowRateUs = true;
}

void CheckOpenRateUsCommand::HandleEvent() {
  if (open_)
    UIKit::OpenPanel(PanelRes::GAME_APPRECIATE, {.level = UILevel::PopUI, .openAudio = false});
}

}  // namespace vorqa::spider
