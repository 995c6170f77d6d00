#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace vorqa::engine {

/// A list of listeners, called in the order they were added. Changing the list from a listener does
/// not change the call in progress.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { entries_.push_back({nullptr, std::move(listener)}); }
  /// The listener ends with its owner, so it may capture the owner's `this`.
  void Add(Object* owner, Listener listener) { entries_.push_back({owner, std::move(listener)}); }
  void Clear() { entries_.clear(); }

  void operator()(Args... args) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.owner.IsStale(); });
    for (const Entry& entry : std::vector(entries_)) {
      if (!entry.owner.IsStale()) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    Listener listener;
  };

  std::vector<Entry> entries_;
};

}  // namespace vorqa::engine
