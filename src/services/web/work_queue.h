#pragma once

#include <deque>
#include <functional>

#include "framework/core/singleton.h"

namespace vorqa::services {

/// Spreads web work over frames: each runs one task, the oldest.
class WorkQueue final : public BehaviourSingleton<WorkQueue> {
 public:
  using Task = std::function<void()>;

  void AddTask(Task work) { taskQueue_.push_back(std::move(work)); }
  bool IsEmpty() const { return taskQueue_.empty(); }

 private:
  void Update() override { NextTask(); }
  void NextTask();

  std::deque<Task> taskQueue_;
};

}  // namespace vorqa::services
