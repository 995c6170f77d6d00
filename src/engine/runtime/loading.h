#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/runtime/runtime.h"
#include "engine/scene/routine.h"

namespace vorqa::engine {

namespace detail {

/// Queues work for the loading threads of the running Runtime, which it waits for as it ends.
void AddLoadingJob(std::function<void()> job);

}  // namespace detail

/// Waits until the loading threads of the running Runtime have finished all the work that they were
/// given, whose results then reach the next frame. A host on a virtual clock calls it before each
/// frame, since to it the threads take no time.
void AwaitLoadingThreads();

/// The result of work that a loading thread does. The main thread takes it at the start of a frame
/// after the work has finished, never in the frame that asked for it. A routine can `co_await` it,
/// which takes the result out, or throws what the work threw. Copies share the result.
template <class T>
class Pending {
 public:
  bool IsDone() const { return state_->result || state_->failure; }
  /// Once it is done. Throws what the work threw.
  T& Result() const {
    if (state_->failure) std::rethrow_exception(state_->failure);
    return *state_->result;
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(Routine::Frame waiter) const {
    Until([state = state_] { return state->result || state->failure; }).await_suspend(waiter);
  }
  T await_resume() const { return std::move(Result()); }

 private:
  template <class Work>
  friend auto LoadAside(Work work) -> Pending<std::invoke_result_t<Work&>>;

  // Only the main thread reads or writes it; a loading thread only carries it to the mailbox.
  struct State {
    std::optional<T> result;
    std::exception_ptr failure;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Has a loading thread run `work`, which must not touch the scene or the services: it is given
/// what it needs by value, and its result is plain data. The result reaches the main thread
/// through the Runtime's mailbox; once that Runtime has ended it is dropped, and work that has not
/// begun by then is left undone.
template <class Work>
auto LoadAside(Work work) -> Pending<std::invoke_result_t<Work&>> {
  using T = std::invoke_result_t<Work&>;
  Pending<T> pending;
  auto job = [work = std::move(work), state = pending.state_,
              mailbox = Runtime::Current().mailbox()]() mutable {
    // The state goes with the answer, so that the main thread is the last to hold it.
    try {
      auto result = std::make_shared<T>(work());
      mailbox.Post([state = std::move(state), result = std::move(result)] {
        state->result.emplace(std::move(*result));
      });
    } catch (...) {
      mailbox.Post([state = std::move(state), failure = std::current_exception()] {
        state->failure = failure;
      });
    }
  };
  detail::AddLoadingJob(std::move(job));
  return pending;
}

}  // namespace vorqa::engine
