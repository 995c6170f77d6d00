#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace vorqa::shell {

enum class TimerType {
  CorePlayTimer,         ///< The play clock.
  SpiderHintTimer,       ///< Idle time before a hint.
  SpiderCloseHintTimer,  ///< Time before a shown hint closes.
  PushMapCountTimer,
};

/// A count of whole seconds, which TimerMgr advances. Its own operations only set its flags: a
/// counting timer notices a pause at its next second, and one that has noticed stays stopped until
/// TimerMgr continues it.
class Timer {
 public:
  void Start() { Change(false, StartAction); }
  void Pause() { Change(true, PauseAction); }
  void Continue() { Change(false, ContinueAction); }
  void Stop() { Change(true, StopAction); }
  void UnRegisterAllAction();

  std::int64_t GetDurationTime() const { return curTime; }
  void SetDurationTime(std::int64_t time) { curTime = time; }
  /// As "02:05".
  std::string GetDurationTimeStr() const;
  bool IsTimerRunning() const { return isRunning; }
  bool IsTimerPause() const { return isPause; }

  std::function<void()> StartAction, PauseAction, ContinueAction, StopAction;
  /// After every counted second.
  Signal<> UpdateAction;

 private:
  friend class TimerMgr;

  void Change(bool pause, std::function<void()> action);

  std::int64_t curTime = 0;
  bool isPause = false;
  bool isRunning = false;
};

}  // namespace vorqa::shell
