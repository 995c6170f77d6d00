#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// A moment on the device's wall clock, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Seconds by which sums of frame times and of float waits may fall short of round numbers.
inline constexpr double kTimeTolerance = 1e-5;

/// Game time, which advances with frames, and the wall clock.
class Clock {
 public:
  /// A long stall counts as one frame of this many seconds.
  static constexpr float kLongestFrame = 0.1f;

  /// With a start, the wall clock is virtual: it moves only with frames and Skip.
  explicit Clock(std::optional<DateTime> virtualStart) : virtualStart_(virtualStart) {}

  /// The machine's own wall clock, for choosing a virtual start.
  static DateTime SystemNow();

  /// Seconds of game time up to this frame.
  double Time() const { return time_; }
  /// Seconds of game time in this frame.
  float DeltaTime() const { return deltaTime_; }
  /// Seconds since the start, stalls and time in the background included.
  double RealTime() const { return realTime_; }
  std::int64_t FrameNumber() const { return frameNumber_; }
  DateTime Now() const;

  void BeginFrame(double seconds);
  /// Lets real time pass without a frame, as in the background.
  void Skip(double seconds) { realTime_ += seconds; }

 private:
  std::optional<DateTime> virtualStart_;
  double time_ = 0;
  double realTime_ = 0;
  float deltaTime_ = 0;
  std::int64_t frameNumber_ = 0;
};

/// The running Runtime's clock.
Clock& GetClock();

}  // namespace vorqa::engine
