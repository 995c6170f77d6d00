#pragma once

#include <cstdint>
#include <filesystem>

#include "drive/desktop/child_process.h"

namespace vorqa::drive {

/// The built game in a process of its own, which is killed without warning in the end. Its log is a
/// file beside its data folder.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& dataDir);

  /// Of all its threads so far.
  double CpuSeconds() const;
  /// Throws when the game has ended.
  std::int64_t ResidentBytes() const;

 private:
  ChildProcess process_;
};

/// How much of a running process is in main memory.
std::int64_t ResidentBytes(pid_t process);

}  // namespace vorqa::drive
