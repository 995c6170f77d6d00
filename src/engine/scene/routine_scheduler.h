#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace vorqa::engine {

/// Owns the started routines and resumes them, in the order they were started, when their waits
/// end.
class RoutineScheduler {
 public:
  RoutineHandle Start(const Behaviour* owner, Routine routine);
  void StopAll(const Behaviour* owner);

  void ResumeDue();
  void ResumeAtEndOfFrame();

  /// How many routines are running; with an owner, only its own.
  int Count(const Behaviour* owner = nullptr) const;

 private:
  static void Resume(detail::RoutineRun& run);

  std::vector<std::shared_ptr<detail::RoutineRun>> runs_;
};

}  // namespace vorqa::engine
