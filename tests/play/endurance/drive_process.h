#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

namespace vorqa::test {

/// `build/drive` in a process of its own, with its log in a file.
class DriveProcess {
 public:
  DriveProcess(const std::string& arguments, const std::string& logFile);
  DriveProcess(const DriveProcess&) = delete;
  ~DriveProcess();

  void Send(const std::string& command);
  /// Waits for the next answer; there is none once the process has ended and all have been read.
  std::optional<std::string> Receive();
  /// Sends SIGKILL, and tells whether that is what ended it.
  bool Kill();

 private:
  pid_t id_;
  std::FILE* channel_;
};

}  // namespace vorqa::test
