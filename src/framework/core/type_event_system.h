#pragma once

#include <typeindex>
#include <unordered_map>

#include "framework/core/listeners.h"

namespace vorqa::framework {

/// The event bus. An event is a record, known by its type alone; sending it calls that type's
/// handlers at once, in the order they were registered.
class TypeEventSystem {
 public:
  template <class Event>
  Listeners& HandlersOf() {
    return HandlersOf(typeid(Event));
  }

  template <class Event>
  void Send(const Event& event) {
    HandlersOf<Event>().Call(&event);
  }

 private:
  Listeners& HandlersOf(const std::type_info& event);

  std::unordered_map<std::type_index, Listeners> handlers_;
};

}  // namespace vorqa::framework
