/*
 * Runs queued jobs on a set of threads. Add queues a job, and Run takes it from the front and
 * finishes it without the worker's lock. Whoever holds the returned Job may finish or cancel it
 * too, and the job's own lock and emptied function keep the work from running twice.
 */
#include "engine/runtime/worker.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace vorqa::engine {

void Job::Finish() {
  const std::lock_guard lock(mutex_);
  try {
    if (work_) std::exchange(work_, nullptr)();
  } catch (const std::exception& failure) {
    LogError("exception in a job: {}", failure.what());
  }
}

void Job::Cancel() {
  const std::lock_guard lock(mutex_);
  work_ = nullptr;
}

Worker::Worker(std::function<void()> last, int threads) : last_(std::move(last)) {
  while (std::ssize(threads_) < threads) threads_.emplace_back(&Worker::Run, this);
}

Worker::~Worker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::shared_ptr<Job> Worker::Add(std::function<void()> work, bool isForNextFrame) {
  const std::lock_guard lock(mutex_);
  changed_.notify_one();
  // With A and B for the next frame and C for later, another for the next frame goes in at 2,
  // before C.
  const auto place = isForNextFrame ? jobs_.begin() + forNextFrame_++ : jobs_.end();
  return *jobs_.insert(place, std::make_shared<Job>(std::move(work)));
}

bool Worker::IsBusy() const {
  const std::lock_guard lock(mutex_);
  return !jobs_.empty() || running_ > 0;
}

void Worker::Run() {
  // running_ falls only with the lock held again, so IsBusy counts a job from queue to end.
  for (std::unique_lock lock(mutex_);; --running_) {
    changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (ending_) break;
    const std::shared_ptr<Job> job = std::move(jobs_.front());
    jobs_.pop_front();
    forNextFrame_ = std::max(forNextFrame_ - 1, 0);
    ++running_;
    lock.unlock();
    job->Finish();
    lock.lock();
  }
  if (last_) last_();
  SDL_TLSCleanup();  // SDL frees what it keeps for a thread only when it started that thread itself
}

}  // namespace vorqa::engine
