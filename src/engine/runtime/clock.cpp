/*
 * Keeps frame-bound game time apart from real time, and derives the wall clock from real time when
 * it is virtual.
 */
#include "engine/runtime/clock.h"

#include <algorithm>
#include <ctime>

namespace vorqa::engine {

using namespace std::chrono;

DateTime Clock::SystemNow() {
  const auto now = system_clock::now();
  const std::time_t utc = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&utc, &local);
  // The zone's offset, such as 3600 s at UTC+1, turns time since the epoch into local time.
  return DateTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

DateTime Clock::Now() const {
  if (!virtualStart_) return SystemNow();
  return *virtualStart_ + round<milliseconds>(duration<double>(realTime_));
}

void Clock::BeginFrame(double seconds) {
  const double counted = std::clamp<double>(seconds, 0, kLongestFrame);
  deltaTime_ = static_cast<float>(counted);
  time_ += counted;
  realTime_ += seconds;
  ++frameNumber_;
}

}  // namespace vorqa::engine
