#pragma once

#include <sys/types.h>

#include <string>

namespace vorqa::drive {

/// A shell command in a process of its own, which outlives neither this object nor this process.
class ChildProcess {
 public:
  /// `endSignal` is what ends it. A `channel` becomes its standard input and output.
  ChildProcess(const std::string& command, int endSignal, int channel = -1);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() { End(); }

  pid_t id() const { return id_; }

  /// Sends the signal and waits; tells whether that is what ended it.
  bool End();

 private:
  pid_t id_;
  int endSignal_;
};

}  // namespace vorqa::drive
