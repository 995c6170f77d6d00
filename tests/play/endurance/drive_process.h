#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "drive/desktop/child_process.h"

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
  bool Kill() { return process_->End(); }

 private:
  std::optional<drive::ChildProcess> process_;
  std::FILE* channel_;
};

}  // namespace vorqa::test
