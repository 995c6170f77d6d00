/*
 * Changes the score, move count and play time in the game model and stores them as they change, so
 * that a resumed game can take them up again. The clock is one timer registered under kClock:
 * starting it creates the timer if none is there, its ticks copy the elapsed time to model and
 * storage, and the pause, continue and stop commands work on that same timer until it is
 * unregistered.
 */
#include "spider/commands/counter_commands.h"

#include <algorithm>

#include "services/platform/platform.h"
#include "shell/commands/player_queries.h"
#include "shell/events/game_events.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"
#include "shell/timers/timer_mgr.h"
#include "spider/events.h"

namespace vorqa::spider {

using namespace shell;

namespace {

constexpr TimerType kClock = TimerType::CorePlayTimer;

/// By seconds played on the first day.
constexpr services::Milestone kFirstDayDurations[] = {
    {20 * 60, services::AttributionEvent::FirstDayDuration20},
    {25 * 60, services::AttributionEvent::FirstDayDuration25}};

}  // namespace

void ChangeScoreCommand::HandleModelData() {
  // The sum starts from the saved score because the shown one lags while a delay runs: a collected
  // run and then a flip save 100 and 110 even if the first is not shown yet. Points taken back
  // stop at 0.
  auto* storage = GetUtility<StorageUtillity>();
  const int score = std::max(0, storage->LoadCount(StorageKeys::SpiderGameScore) + points_);
  if (delay_ == 0) Game().Score.SetValue(score);
  SendEvent(DelayChangeScoreEvent{delay_, score});
  storage->SaveInt(StorageKeys::SpiderGameScore, score);
}

void OnlyChangeScore::HandleModelData() { Game().Score.SetValue(score_); }

void ChangeMoveStepCommand::HandleModelData() {
  Game().Moves.SetValue(Game().Moves + 1);
  GetUtility<StorageUtillity>()->SaveInt(StorageKeys::SpiderGameMoves, Game().Moves);
  Game().ValidMoves.SetValue(PlausibleOr(Game().ValidMoves.Value()) + 1);
}

void GameModelReset::HandleModelData() { Game().Reset(); }

void StartCorePlayTimerCommand::HandleModelData() { Game().LoadTimeCount(); }

void StartCorePlayTimerCommand::HandleEvent() {
  TimerMgr& timers = TimerMgr::Instance();
  // Callbacks are added only to a new timer, so starting again does not make a tick count twice.
  if (!timers.GetTimer(kClock)) {
    const auto made = std::make_shared<Timer>();
    made->UpdateAction.Add(OnTick);
    // The last milestone must be the largest, here 1500 seconds; a player already past it gets no
    // first-day tick.
    if (SendQuery<IsFirstDayQuery>() &&
        Hall().firstDayPlayedTime <= std::rbegin(kFirstDayDurations)->count)
      made->UpdateAction.Add(OnFirstDayTick);
    timers.RegisterTimer(kClock, made);
  }
  const auto clock = timers.GetTimer(kClock);
  clock->SetDurationTime(Game().TimeCount);
  // A clock that is already running only has its time set.
  if (clock->IsTimerRunning()) return;
  timers.StartTimer(kClock);
  SendEvent(GameTimerStartEvent{.isFirst = true});
}

void StartCorePlayTimerCommand::OnTick() {
  Game().TimeCount.SetValue(TimerMgr::Instance().GetTimer(kClock)->GetDurationTime());
  GetUtility<StorageUtillity>()->SaveFloat(StorageKeys::SpiderGameTime, Game().TimeCount.Value());
}

void StartCorePlayTimerCommand::OnFirstDayTick() {
  Hall().PlayerFirstDayPlayedTimeAdd();
  services::Platform::Instance().ReportMilestone(kFirstDayDurations, Hall().firstDayPlayedTime);
}

void PauseCorePlayTimerCommand::HandleEvent() { TimerMgr::Instance().PauseTimer(kClock); }

void ContinueCorePlayTimerCommand::HandleEvent() {
  const auto clock = TimerMgr::Instance().GetTimer(kClock);
  if (!clock || clock->IsTimerRunning() || Rules::IsGameVictory(Piles())) return;
  TimerMgr::Instance().ContinueTimer(kClock);
  SendEvent(GameTimerStartEvent{.isFirst = false});
}

void StopCorePlayTimerCommand::HandleModelData() {
  GetUtility<StorageUtillity>()->SaveFloat(StorageKeys::SpiderGameTime, 0);
}

void StopCorePlayTimerCommand::HandleEvent() { TimerMgr::Instance().StopTimer(kClock); }

void UnRegisterCorePlayTimerCommand::HandleEvent() { TimerMgr::Instance().UnRegisterTimer(kClock); }

}  // namespace vorqa::spider
