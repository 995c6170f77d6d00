#pragma once

#include <cstdint>
#include <filesystem>

namespace vorqa::bench {

/// What `build/spider` costs as a process of its own.
struct WindowFigures {
  /// From starting the program to its first deal; the middle one of several launches.
  double launchSeconds = 0;
  /// Of one core, over all threads, over a minute with the play clock ticking and four automatic
  /// hints.
  double idleShare = 0;
  /// At the end of that minute.
  std::int64_t residentBytes = 0;
  /// The same, with the journey unlocked.
  std::int64_t journeyResidentBytes = 0;
};

/// Opens the game on the display, or on a virtual one when there is none.
WindowFigures WatchRealWindow(const std::filesystem::path& folder, bool quick);

}  // namespace vorqa::bench
