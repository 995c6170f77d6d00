/*
 * Forks a shell for the command and later ends it with the chosen signal, waiting so that no
 * zombie stays behind.
 */
#include "drive/desktop/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vorqa::drive {

ChildProcess::ChildProcess(const std::string& command, int endSignal, int channel)
    : id_(fork()), endSignal_(endSignal) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command);
  if (id_ != 0) return;
  // This setting survives the exec below, so the command is signalled when the parent's thread
  // ends.
  prctl(PR_SET_PDEATHSIG, endSignal);
  if (channel >= 0) {
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
  }
  execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
  // Reached only if the exec fails; skips the exit handlers copied from the parent.
  _exit(1);
}

bool ChildProcess::End() {
  if (id_ == 0) return false;
  int status = 0;
  kill(id_, endSignal_);
  // Clearing the id makes a second call, such as the destructor's, do nothing.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == endSignal_;
}

}  // namespace vorqa::drive
