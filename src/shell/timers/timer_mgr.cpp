/*
 * Keeps one timer and one counting routine for each kind. Starting and continuing replace the
 * kind's routine with a new one, pausing and stopping end it, and the routine itself advances the
 * timer's seconds and raises its update signal.
 */
#include "shell/timers/timer_mgr.h"

#include <limits>

namespace vorqa::shell {

std::shared_ptr<Timer> TimerMgr::GetTimer(TimerType type) const {
  const auto found = timersDic.find(type);
  return found == timersDic.end() ? nullptr : found->second;
}

void TimerMgr::RegisterTimer(TimerType type, std::shared_ptr<Timer> timer) {
  // Only a newly added timer has its flags reset, and its count stays as given. The timer must not
  // be null.
  if (timersDic.emplace(type, timer).second) timer->isPause = timer->isRunning = false;
}

void TimerMgr::UnRegisterTimer(TimerType type) {
  const auto timer = GetTimer(type);
  if (!timer) return;
  timerRoutineDic[type].Stop();
  // A routine stopped in the middle of its wait leaves this flag set, so it is cleared here.
  timer->isRunning = false;
  timer->UnRegisterAllAction();
  timersDic.erase(type);
}

void TimerMgr::Resume(TimerType type, void (Timer::*operation)()) {
  const auto timer = GetTimer(type);
  if (!timer) return;
  // The operation clears the pause flag first, because Count ends at once on a paused timer. The
  // old routine is then stopped, so that two routines never count the same timer.
  std::invoke(operation, *timer);
  timerRoutineDic[type].Stop();
  timerRoutineDic[type] = StartRoutine(Count(timer));
}

void TimerMgr::Halt(TimerType type, void (Timer::*operation)()) {
  const auto timer = GetTimer(type);
  if (!timer) return;
  // Stopped before the timer's action runs, so that an action which starts the timer again keeps
  // its new routine.
  timerRoutineDic[type].Stop();
  std::invoke(operation, *timer);
}

// The routine shares ownership of the timer, which therefore outlives its removal from the map
// while the routine exists.
Routine TimerMgr::Count(std::shared_ptr<Timer> timer) {
  // The pause flag is read between seconds, so a pause set on the timer itself still lets the
  // current second count. The limit ends the counting before the increment could overflow.
  while (!timer->isPause && timer->curTime != std::numeric_limits<std::int64_t>::max()) {
    timer->isRunning = true;
    co_await Seconds(1);
    ++timer->curTime;
    timer->UpdateAction();
  }
}

}  // namespace vorqa::shell
