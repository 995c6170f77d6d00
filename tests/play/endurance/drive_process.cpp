/*
 * Starts the driver on one end of a socket pair and talks to it over the other, a line for each
 * command or answer.
 */
#include "play/endurance/drive_process.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/runtime/runtime.h"

namespace vorqa::test {

DriveProcess::DriveProcess(const std::string& arguments, const std::string& logFile) {
  const std::filesystem::path program = DefaultContentDir().parent_path() / "drive";
  // With exec the driver takes the shell's place, so SIGKILL hits the driver itself.
  const std::string command =
      fmt::format("exec '{}' {} 2>'{}'", program.string(), arguments, logFile);
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("cannot start the driver");
  process_.emplace(command, SIGKILL, ends[1]);
  // A copy left open here would keep Receive waiting after the process has died.
  close(ends[1]);
  channel_ = fdopen(ends[0], "r");
}

DriveProcess::~DriveProcess() {
  Kill();
  std::fclose(channel_);
}

void DriveProcess::Send(const std::string& command) {
  const std::string line = command + "\n";
  // If the driver is gone, this fails without a SIGPIPE.
  send(fileno(channel_), line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> DriveProcess::Receive() {
  std::string line;
  for (int letter; (letter = std::fgetc(channel_)) != '\n'; line += static_cast<char>(letter)) {
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

}  // namespace vorqa::test
