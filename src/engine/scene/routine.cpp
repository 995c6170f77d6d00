/*
 * Runs each started routine as a chain of coroutine frames, of which only the innermost is
 * resumed. The await_suspend methods resume nothing themselves: they record a wait in the run or
 * make another frame the innermost, and RoutineScheduler::Resume loops until a wait is set or no
 * frame is left. ResumeDue handles waits for a frame, a time or a condition, and
 * ResumeAtEndOfFrame the others. Ended runs stay in the list until the latter erases them, so
 * indexes hold while the loops call out.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <optional>

#include "engine/core/guard.h"
#include "engine/runtime/clock.h"
#include "engine/scene/routine_scheduler.h"

namespace vorqa::engine {

/// A started routine with the routines it is awaiting, and what the innermost one waits for.
struct detail::RoutineRun {
  enum class Wait { Nothing, Frame, EndOfFrame };

  void WaitForFrame(std::optional<double> time = {}, std::function<bool()> until = {}) {
    wait = Wait::Frame;
    waitingSince = GetClock().FrameNumber();
    dueTime = time;
    condition = std::move(until);
  }

  bool IsDue() const {
    const Clock& clock = GetClock();
    // A wait is never due in the frame that began it, so even Seconds(0) takes until the next one.
    if (wait != Wait::Frame || clock.FrameNumber() == waitingSince) return false;
    if (dueTime) return clock.Time() >= *dueTime - kTimeTolerance;
    return !condition || condition();
  }

  void Stop() {
    ended = true;
    // A coroutine must not be destroyed while it executes, so this only marks the run. Resume
    // calls Stop again once control is back.
    if (executing) return;
    condition = nullptr;
    outermost = {};
  }

  const Behaviour* owner;
  Routine outermost;
  Routine::Frame innermost;
  Wait wait = Wait::Nothing;
  std::int64_t waitingSince = 0;
  std::optional<double> dueTime;
  std::function<bool()> condition;
  bool executing = false;
  bool ended = false;
};

using detail::RoutineRun;

std::suspend_always Routine::promise_type::final_suspend() noexcept {
  // The awaiting frame becomes the next to resume. The outermost routine has no caller, so the
  // null handle ends the loop in Resume.
  run->innermost = caller;
  return {};
}

void Routine::await_suspend(Frame caller) {
  promise_type& promise = frame_.promise();
  promise.run = caller.promise().run;
  promise.caller = caller;
  promise.run->innermost = frame_;
}

void Routine::await_resume() const {
  // Runs inside the awaiting coroutine, so a failure climbs the chain one caller at a time.
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
  waiter.promise().run->WaitForFrame({}, [awaited = *this] { return !awaited.IsRunning(); });
}

void Seconds::await_suspend(Routine::Frame waiter) const {
  RoutineRun& run = *waiter.promise().run;
  const Clock& clock = GetClock();
  // The last due time is kept after its wait ends, so that it can be used here. If that was 1.00,
  // and the clock shows 1.02 after a step of 0.03, the count starts at max(1.00, 0.99) = 1.00. The
  // lower bound limits the catching up to one frame.
  const double from =
      std::max(run.dueTime.value_or(clock.Time()), clock.Time() - clock.DeltaTime());
  run.WaitForFrame(from + seconds_);
}

void NextFrame::await_suspend(Routine::Frame waiter) const { waiter.promise().run->WaitForFrame(); }

void EndOfFrame::await_suspend(Routine::Frame waiter) const {
  RoutineRun& run = *waiter.promise().run;
  run.wait = RoutineRun::Wait::EndOfFrame;
  // Without this, a later Seconds could count from a time due before this wait.
  run.dueTime.reset();
}

void Until::await_suspend(Routine::Frame waiter) {
  waiter.promise().run->WaitForFrame({}, std::move(condition_));
}

RoutineHandle RoutineScheduler::Start(const Behaviour* owner, Routine routine) {
  if (!routine.frame_) return {};
  const auto run = std::make_shared<RoutineRun>();
  run->owner = owner;
  run->innermost = routine.frame_;
  run->innermost.promise().run = run.get();
  run->outermost = std::move(routine);
  // Listed before its first step, so that StopAll and Count see the run even when that step calls
  // them.
  runs_.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

// Entering and leaving an awaited routine both come back here, which keeps the stack flat.
void RoutineScheduler::Resume(RoutineRun& run) {
  run.wait = RoutineRun::Wait::Nothing;
  run.executing = true;
  while (run.innermost && run.wait == RoutineRun::Wait::Nothing) run.innermost.resume();
  run.executing = false;
  // Rethrows what the outermost routine left in its promise, as no caller is there to receive it.
  if (!run.innermost) Guard("a routine", [&] { run.outermost.await_resume(); });
  if (!run.innermost || run.ended) run.Stop();
}

// These loops go by index, because a routine (or the locals of a stopped one) may start others.
void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (runs_[i]->owner == owner && !runs_[i]->ended) runs_[i]->Stop();
  }
}

void RoutineScheduler::ResumeDue() {
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // Refers to the run itself and not to its slot in the list, so it stays valid when runs_
    // grows.
    RoutineRun& run = *runs_[i];
    try {
      if (!run.ended && run.IsDue()) Resume(run);
    } catch (...) {
      ReportFailure("a routine's condition");
      run.Stop();
    }
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  // The count is taken once, so a routine started by this loop waits for the next call.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (!run.ended && run.wait == RoutineRun::Wait::EndOfFrame) Resume(run);
  }
  std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

int RoutineScheduler::Count(const Behaviour* owner) const {
  return static_cast<int>(std::ranges::count_if(
      runs_, [owner](const auto& run) { return !run->ended && (!owner || run->owner == owner); }));
}

}  // namespace vorqa::engine
