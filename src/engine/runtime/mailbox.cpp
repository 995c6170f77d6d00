/*
 * Passes work between threads through a queue that a mailbox's copies share; posting appends under
 * its lock, and running or closing takes the whole list out first.
 */
#include <mutex>
#include <utility>

#include "engine/core/guard.h"
#include "engine/runtime/runtime.h"

namespace vorqa::engine {

/// What the copies of a mailbox share.
struct Mailbox::Queue {
  std::vector<std::function<void()>> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
  }

  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  bool closed = false;
};

Mailbox::Mailbox() : queue_(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
  const std::lock_guard lock(queue_->mutex);
  if (!queue_->closed) queue_->posted.push_back(std::move(work));
}

void Mailbox::RunPosted() {
  // Runs without the lock, so work may itself post; that waits for the next call.
  for (const auto& work : queue_->Take()) Guard("posted work", work);
}

void Mailbox::Close() {
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->closed = true;
  }
  queue_->Take();
}

}  // namespace vorqa::engine
