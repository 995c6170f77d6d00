#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/fwd.h"

/// File access that never throws: a failure is logged and answers false or nothing.
namespace vorqa::framework::FileUtils {

/// Replaces the file whole or not at all, making its folder when that is missing.
bool SafeWriteAllText(const std::filesystem::path& outFile, std::string_view text);
bool SafeWriteAllBytes(const std::filesystem::path& outFile, std::string_view outBytes);
/// A missing file gives nothing, without a line in the log.
std::optional<std::string> SafeReadAllText(const std::filesystem::path& inFile);
/// Deletes the folder with everything in it; true also when there was none.
bool SafeDeleteDir(const std::filesystem::path& folderPath);

bool FileExists(const std::filesystem::path& file);

}  // namespace vorqa::framework::FileUtils
