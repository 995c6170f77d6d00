#pragma once

#include <string>
#include <string_view>

namespace vorqa::engine {

/// The MD5 of the bytes as 32 lower-case hexadecimal digits. It names cached files.
std::string Md5Hex(std::string_view bytes);

}  // namespace vorqa::engine
