#include "services/web/work_queue.h"

namespace vorqa::services {

void WorkQueue::NextTask() {
  if (taskQueue_.empty()) return;
  const Task work = std::move(taskQueue_.front());
  taskQueue_.pop_front();  // first, so that a task which throws is not run again
  work();
}

}  // namespace vorqa::services
