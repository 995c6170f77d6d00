#include "play/endurance/drive_process.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/runtime/runtime.h"

namespace vorqa::test {

DriveProcess::DriveProcess(const std::string& arguments, const std::string& logFile) {
  const std::filesystem::path program = DefaultContentDir().parent_path() / "drive";
  const std::string command =
      fmt::format("exec '{}' {} 2>'{}'", program.string(), arguments, logFile);
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
    throw std::runtime_error("cannot start the driver");
  if (id_ == 0) {
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(1);
  }
  close(ends[1]);
  channel_ = fdopen(ends[0], "r");
}

DriveProcess::~DriveProcess() {
  if (id_ != 0) Kill();
  std::fclose(channel_);
}

void DriveProcess::Send(const std::string& command) {
  const std::string line = command + "\n";
  send(fileno(channel_), line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> DriveProcess::Receive() {
  std::string line;
  for (int letter; (letter = std::fgetc(channel_)) != '\n'; line += static_cast<char>(letter)) {
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

bool DriveProcess::Kill() {
  int status = 0;
  kill(id_, SIGKILL);
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace vorqa::test
