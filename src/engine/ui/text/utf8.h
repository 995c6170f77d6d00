#pragma once

#include <string>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// The characters of a text. A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace vorqa::engine
