#include "framework/core/type_event_system.h"

namespace vorqa::framework {

Listeners& TypeEventSystem::HandlersOf(const std::type_info& event) { return handlers_[event]; }

}  // namespace vorqa::framework
