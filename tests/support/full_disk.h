#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vorqa::test {

/// While it lives, this process can write no further than `bytes` into any file, even as root.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  void (*previousHandler_)(int);
  rlimit previous_;
};

}  // namespace vorqa::test
