#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// Names and values in their order: a request's headers, form or query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Form encoding: a blank becomes "+", and every other byte but letters, digits and `-_.~` "%XX".
std::string EscapeUrl(std::string_view text);

/// "a=1&b=2", with the values escaped.
std::string EncodeForm(const HttpFields& fields);

/// The "file://" address of a file.
std::string FileUrl(const std::filesystem::path& file);

/// Whether the address starts with "http://" or "https://".
bool IsWebUrl(std::string_view url);

/// Whether the text has a line break or any other byte that must not be in a header or an address.
bool HasControlCharacter(std::string_view text);

}  // namespace vorqa::engine
