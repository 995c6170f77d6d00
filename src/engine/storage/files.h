#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// All bytes of a file. Throws std::system_error, which names the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a file whole or leaves it as it was, even if the process dies meanwhile. Makes its folder
/// when that is missing, and replaces a read-only file too. Throws as ReadFile does.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name from outside stays inside the folder that it is joined to: it is not empty and
/// has no separator, ".." or control character.
bool IsPlainFileName(std::string_view name);

}  // namespace vorqa::engine
