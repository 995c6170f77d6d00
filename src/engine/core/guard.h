#pragma once

#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// Logs the exception being handled and counts it in Runtime::FailureCount.
void ReportFailure(std::string_view where);

/// Calls out of the engine: an exception that escapes is reported and the frame goes on.
template <class Callback>
void Guard(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportFailure(where);
  }
}

}  // namespace vorqa::engine
