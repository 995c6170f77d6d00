#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// JSON that keeps its members in order. Only source files include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace vorqa::engine
