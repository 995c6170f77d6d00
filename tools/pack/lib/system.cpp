/*
 * Handles files, child programs and threads. A Scratch is a folder in which programs run one after
 * another and leave files for each other, while RunJobs spreads work over threads and gathers what
 * fails.
 */
#include "pack/lib/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace vorqa::pack {

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread id keeps simultaneous writers apart. The temporary lies beside the file so that the
  // rename stays in one file system and replaces the old file in one step.
  const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(bytes.data(), bytes.size());
  // Closing flushes, so a full disk may show only here, before the rename.
  stream.close();
  if (!stream) {
    fs::remove(temporary);
    Fail("cannot write {}", file.string());
  }
  fs::rename(temporary, file);
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

Scratch::Scratch() {
  std::string pattern = fs::temp_directory_path() / "spider-pack-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot make {}", pattern);
  path_ = pattern;
}

Scratch::~Scratch() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void Scratch::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const fs::path log = path_ / ".log";
  // The child carries these actions out in order: stderr can join the log only after stdout has
  // been opened on it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, path_.c_str());
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) Fail("cannot run {} (see packages.txt): {}", command[0], std::strerror(error));

  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) {
    Fail("{}: {}", fmt::join(command, " "), ReadFile(log));
  }
}

void RunJobs(const std::vector<Job>& jobs) {
  std::vector<std::string> failures(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      // An exception that left a thread would end the program.
      try {
        jobs[i].work();
      } catch (const std::exception& error) {
        failures[i] = fmt::format("{}: {}", jobs[i].name, error.what());
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    // Starts at 1 because this thread works too, so the jobs also run if the core count is unknown
    // and given as 0. The block's end joins the threads before the failures are read.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(work);
    work();
  }
  std::erase(failures, "");
  if (!failures.empty()) Fail("{}", fmt::join(failures, "\n"));
}

}  // namespace vorqa::pack
