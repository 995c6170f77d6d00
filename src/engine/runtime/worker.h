#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// Work that is done once, by whichever thread gets to it first.
class Job {
 public:
  explicit Job(std::function<void()> work) : work_(std::move(work)) {}

  /// Does the work, or waits for the thread that is doing it.
  void Finish();
  /// Drops the work, or waits for the thread that is doing it.
  void Cancel();

 private:
  std::mutex mutex_;
  std::function<void()> work_;
};

/// A thread that does jobs in order, ahead of the frame that needs them. Jobs must not touch the
/// scene or the services. Those that have not begun when it is destroyed are left undone.
class Worker {
 public:
  /// `last` runs on the thread as it ends.
  explicit Worker(std::function<void()> last = {});
  ~Worker();

  std::shared_ptr<Job> Add(std::function<void()> work);
  bool IsBusy() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> jobs_;  // the first may be under way
  bool ending_ = false;
  std::function<void()> last_;
  std::thread thread_;
};

}  // namespace vorqa::engine
