#include "engine/runtime/worker.h"

#include <SDL.h>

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

Worker::Worker(std::function<void()> last) : last_(std::move(last)), thread_(&Worker::Run, this) {}

Worker::~Worker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

std::shared_ptr<Job> Worker::Add(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  changed_.notify_one();
  return jobs_.emplace_back(std::make_shared<Job>(std::move(work)));
}

bool Worker::IsBusy() const {
  const std::lock_guard lock(mutex_);
  return !jobs_.empty();
}

void Worker::Run() {
  for (std::unique_lock lock(mutex_);; jobs_.pop_front()) {
    changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (ending_) break;
    Job& job = *jobs_.front();
    lock.unlock();
    job.Finish();
    lock.lock();
  }
  if (last_) last_();
  SDL_TLSCleanup();  // SDL frees what it keeps for a thread only when it started that thread itself
}

}  // namespace vorqa::engine
