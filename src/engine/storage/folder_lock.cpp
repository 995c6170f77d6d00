/*
 * Makes the data folder if needed, checks that it can be written, and holds an exclusive lock on
 * its open descriptor for as long as the FolderLock lives.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace vorqa::engine {
namespace {

[[noreturn]] void Unusable(const std::filesystem::path& folder, int error) {
  throw std::system_error(error, std::generic_category(),
                          fmt::format("The data folder {} cannot be written", folder.string()));
}

int OpenWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Unusable(folder, error.value());
  // New entries in a folder need both write and search permission. The open below cannot test
  // this, as a directory opens only for reading.
  if (access(folder.c_str(), W_OK | X_OK) != 0) Unusable(folder, errno);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Unusable(folder, errno);
  return fd;
}

}  // namespace

// LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(OpenWritableFolder(folder)) {
  // A file system that has no locks is no reason not to play.
  if (flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("Another game is already running on the data folder {}.", folder.string()));
  }
}

}  // namespace vorqa::engine
