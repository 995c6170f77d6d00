#pragma once

#include <vector>

#include "engine/runtime/service.h"

namespace vorqa::engine {

/// The running components of one class, in the order they were enabled. The class adds itself in
/// OnEnable and removes itself in OnDisable.
template <class T>
class RunningList {
 public:
  static void Add(T* component) { Service<RunningList>().items_.push_back(component); }
  static void Remove(T* component) { std::erase(Service<RunningList>().items_, component); }
  /// Copy the list before a loop that calls out of the engine.
  static const std::vector<T*>& All() { return Service<RunningList>().items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace vorqa::engine
