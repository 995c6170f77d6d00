#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

/// Threads that take jobs in order, ahead of the frame that needs them. Jobs must not touch the
/// scene or the services. Those that have not begun when it is destroyed are left undone.
class Worker {
 public:
  /// `last` runs on each thread as it ends.
  explicit Worker(std::function<void()> last = {}, int threads = 1);
  ~Worker();

  /// Work for the next frame goes before any that was added for a later one.
  std::shared_ptr<Job> Add(std::function<void()> work, bool isForNextFrame = false);
  bool IsBusy() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> jobs_;  // not yet begun
  int forNextFrame_ = 0;                   // at the front of them
  int running_ = 0;
  bool ending_ = false;
  std::function<void()> last_;
  std::vector<std::thread> threads_;
};

}  // namespace vorqa::engine
