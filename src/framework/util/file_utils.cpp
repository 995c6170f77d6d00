/*
 * Wraps file operations so that a standard exception becomes a log line and a plain answer. Both
 * writers go through SafeWrite, and the existence check asks for an error code instead of
 * catching.
 */
#include "framework/util/file_utils.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace vorqa::framework::FileUtils {
namespace {

namespace fs = std::filesystem;

// The operation only names the public function in the log. An empty path is refused without a log
// line.
bool SafeWrite(std::string_view operation, const fs::path& file, std::string_view bytes) {
  if (file.empty()) return false;
  try {
    ReplaceFile(file, bytes);
    return true;
  } catch (const std::exception& error) {
    LogError("{} failed! path = {} with err = {}", operation, file.string(), error.what());
    return false;
  }
}

}  // namespace

bool SafeWriteAllText(const fs::path& outFile, std::string_view text) {
  return SafeWrite("SafeWriteAllText", outFile, text);
}

bool SafeWriteAllBytes(const fs::path& outFile, std::string_view outBytes) {
  return SafeWrite("SafeWriteAllBytes", outFile, outBytes);
}

std::optional<std::string> SafeReadAllText(const fs::path& inFile) {
  // The existence check stands inside the try because it can throw too.
  try {
    if (fs::exists(inFile)) return ReadFile(inFile);
  } catch (const std::exception& error) {
    LogError("SafeReadAllText failed! path = {} with err = {}", inFile.string(), error.what());
  }
  // Reached by a missing file and by a failed read; only the latter was logged.
  return std::nullopt;
}

bool SafeDeleteDir(const fs::path& folderPath) {
  try {
    // A path to a plain file is left alone and still answers true.
    if (fs::is_directory(folderPath)) fs::remove_all(folderPath);
    return true;
  } catch (const std::exception& error) {
    LogError("SafeDeleteDir failed! path = {} with err: {}", folderPath.string(), error.what());
    return false;
  }
}

bool FileExists(const fs::path& file) {
  std::error_code ignored;
  // A folder or a failed lookup answers false.
  return fs::is_regular_file(file, ignored);
}

}  // namespace vorqa::framework::FileUtils
