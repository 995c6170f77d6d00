/*
 * Reads files whole, and replaces them by writing a neighbouring temporary file and renaming it
 * over the target. Failures become std::system_error with the errno of the call that failed.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include "engine/net/url.h"
#include "engine/storage/descriptor.h"

namespace vorqa::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 << 10;

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& path) {
  throw std::system_error(error, std::generic_category(),
                          fmt::format("cannot {} {}", action, path.string()));
}

/// False leaves the reason in errno.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes; the loop goes on with the rest and repeats an interrupted
    // call.
    const ssize_t written = write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) Fail(errno, "read", path);

  std::string bytes;
  std::error_code unknownSize;
  // The size only reserves room. Reading goes on to the end, so a size that is unknown or changes
  // does no harm.
  if (const auto size = fs::file_size(path, unknownSize); !unknownSize) bytes.reserve(size);
  char chunk[kReadChunk];
  while (const ssize_t count = read(file.get(), chunk, sizeof chunk)) {
    // An interrupted read gives -1, which keeps the loop going; only 0 ends it.
    if (count < 0 && errno != EINTR) Fail(errno, "read", path);
    if (count > 0) bytes.append(chunk, count);
  }
  return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) Fail(error.value(), "write", path);

  // One fixed name, so that what a killed process left behind goes with the next write.
  const std::string temporary = path.string() + ".part";
  const Descriptor file(
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.IsOpen()) Fail(errno, "write", path);
  // The data must be on disk before the rename, or a power cut could leave the name on incomplete
  // contents.
  if (WriteAll(file, bytes) && fdatasync(file.get()) == 0 &&
      rename(temporary.c_str(), path.c_str()) == 0) {
    return;
  }
  // Saved first, because unlink may change errno.
  const int reason = errno;
  unlink(temporary.c_str());
  Fail(reason, "write", path);
}

bool IsPlainFileName(std::string_view name) {
  // Refuses ".." anywhere, so "a..b" fails while "a.b" passes.
  return !name.empty() && name != "." && name.find("..") == name.npos &&
         name.find_first_of("/\\") == name.npos && !HasControlCharacter(name);
}

}  // namespace vorqa::engine
