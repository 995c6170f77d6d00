/*
 * Starts the game through a shell and asks the kernel for its CPU time and memory by process id.
 */
#include "drive/desktop/game_process.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "engine/runtime/runtime.h"

namespace vorqa::drive {

// `exec` replaces the shell with the game, so the stored id is the game's own and both the kill
// signal and the measurements reach it.
GameProcess::GameProcess(const std::filesystem::path& dataDir)
    : process_(
          fmt::format(
              "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec '{0}' --data-dir '{1}' 2>'{1}.log'",
              (DefaultContentDir().parent_path() / "spider").string(), dataDir.string()),
          SIGKILL) {}

double GameProcess::CpuSeconds() const {
  clockid_t clock;
  timespec time;
  if (clock_getcpuclockid(process_.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
    throw std::runtime_error("cannot read the game's CPU time");
  return time.tv_sec + time.tv_nsec / 1e9;
}

std::int64_t GameProcess::ResidentBytes() const { return drive::ResidentBytes(process_.id()); }

std::int64_t ResidentBytes(pid_t process) {
  // The file starts with the total and the resident size in pages. Both stay 0 if it cannot be
  // read, and an ended process that is not yet reaped also shows 0, so either case throws.
  std::int64_t allPages = 0, residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
  if (residentPages == 0) throw std::runtime_error("the game has ended");
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace vorqa::drive
