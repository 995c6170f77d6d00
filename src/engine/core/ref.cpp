/*
 * Throws when a Ref is followed while null or freed.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace vorqa::engine {

void ThrowStaleRef() {
  throw std::logic_error("used a handle that is null or whose target is gone");
}

}  // namespace vorqa::engine
