#include "shell/timers/timer.h"

#include "framework/util/time_utils.h"

namespace vorqa::shell {

// The action is a copy, because it may unregister the timer and so clear the original.
void Timer::Change(bool pause, std::function<void()> action) {
  isPause = pause;
  isRunning = false;
  if (action) action();
}

void Timer::UnRegisterAllAction() {
  StartAction = PauseAction = ContinueAction = StopAction = nullptr;
  UpdateAction.Clear();
}

std::string Timer::GetDurationTimeStr() const { return TimeUtils::FormatTwoTime(curTime); }

}  // namespace vorqa::shell
