#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/fwd.h"

namespace vorqa::engine {

namespace detail {
struct RoutineRun;
}

/// A coroutine that a behaviour runs over several frames (Behaviour::StartRoutine). It can
/// `co_await` the waits below, another Routine, or the handle of a started one.
///
/// Parameters are taken by value and it is never a capturing lambda, because it outlives the call.
/// Stopping it destroys its locals, so a guard object can undo what it began.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineRun* run = nullptr;
    std::coroutine_handle<promise_type> caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it at once as a part of the caller; its exception reaches the caller.
  bool await_ready() const { return !frame_; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineScheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// A started routine. The handle is inert once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// A routine that stops itself goes on up to its next wait.
  void Stop() const;

  // Awaiting a handle waits until the routine has ended or was stopped.
  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;

  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

  std::weak_ptr<detail::RoutineRun> run_;
};

/// Waits for game time to pass, and at least until the next frame. Waits in a row keep time: each
/// counts from when the one before was due rather than from the frame that noticed it.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame waiter) const;

 private:
  double seconds_;
};

/// Waits until the routines' turn in the next frame.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame waiter) const;
};

/// Waits until every LateUpdate of this frame has run.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame waiter) const;
};

/// Waits until a condition holds, which is asked at once and then on every frame.
class Until : public std::suspend_always {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Frame waiter);

 private:
  std::function<bool()> condition_;
};

}  // namespace vorqa::engine
