#pragma once

#include <string>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// The MD5 digest as 32 lower-case hexadecimal digits. It is for naming things, not for trust.
std::string Md5Hex(std::string_view bytes);

}  // namespace vorqa::engine
