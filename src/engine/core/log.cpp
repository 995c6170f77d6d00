#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace vorqa::engine {
namespace {

// The log belongs to the process: it is written before a Runtime exists and from other threads.
std::mutex logMutex;
LogSink logSink;

}  // namespace

void WriteLog(Severity severity, std::string_view line) {
  const std::lock_guard lock(logMutex);
  if (logSink) return logSink(severity, line);
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<int>(severity)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  return std::exchange(logSink, std::move(sink));
}

}  // namespace vorqa::engine
