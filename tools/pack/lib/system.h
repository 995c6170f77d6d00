#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

// Files, programs and threads. Everything here throws when it fails.

namespace vorqa::pack {

namespace fs = std::filesystem;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// As ReplaceFile, for a file that other processes may be writing at the same time.
void WriteFile(const fs::path& file, std::string_view bytes);
/// Every file below a folder, relative to it and sorted; none when there is no such folder.
std::vector<std::string> FilesBelow(const fs::path& folder);

/// A temporary folder in which other programs do their work.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  ~Scratch();

  fs::path operator/(std::string_view name) const { return path_ / name; }

  /// Runs a program here, without a shell. Its failure is reported with what it printed.
  void Run(std::vector<std::string> command) const;

 private:
  fs::path path_;
};

/// A piece of work, with the name that its failure is reported under.
struct Job {
  std::string name;
  std::function<void()> work;
};

/// Runs all the jobs, on every core, and then fails with a line for each one that did.
void RunJobs(const std::vector<Job>& jobs);

}  // namespace vorqa::pack
