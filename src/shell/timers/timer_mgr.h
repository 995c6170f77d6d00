#pragma once

#include <map>
#include <memory>

#include "framework/core/singleton.h"
#include "shell/timers/timer.h"

namespace vorqa::shell {

/// Counts seconds of game time on one timer of each kind. An operation on a kind that has no timer
/// does nothing.
class TimerMgr final : public BehaviourSingleton<TimerMgr> {
 public:
  /// Null when the kind has none.
  std::shared_ptr<Timer> GetTimer(TimerType type) const;
  /// A kind that already has a timer keeps that one.
  void RegisterTimer(TimerType type, std::shared_ptr<Timer> timer);
  /// Ends the timer's counting and clears its actions.
  void UnRegisterTimer(TimerType type);

  // The first count comes one second after a start or a continue.
  void StartTimer(TimerType type) { Resume(type, &Timer::Start); }
  void ContinueTimer(TimerType type) { Resume(type, &Timer::Continue); }
  void PauseTimer(TimerType type) { Halt(type, &Timer::Pause); }
  void StopTimer(TimerType type) { Halt(type, &Timer::Stop); }

 private:
  void Resume(TimerType type, void (Timer::*operation)());
  void Halt(TimerType type, void (Timer::*operation)());
  static Routine Count(std::shared_ptr<Timer> timer);

  std::map<TimerType, std::shared_ptr<Timer>> timersDic;
  std::map<TimerType, RoutineHandle> timerRoutineDic;
};

}  // namespace vorqa::shell
