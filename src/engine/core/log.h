#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

enum class Severity { Info, Warning, Error };

using LogSink = std::function<void(Severity, std::string_view line)>;

/// Writes one line to the log, which is standard error unless a sink is set. Any thread may call
/// it.
void WriteLog(Severity severity, std::string_view line);

/// Sends the log elsewhere (an empty sink restores standard error) and returns the previous sink.
LogSink SetLogSink(LogSink sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vorqa::engine
