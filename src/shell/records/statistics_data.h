#pragma once

#include <limits>

namespace vorqa::shell {

/// The statistics of one suit count, as commands name them.
enum StatisticsType : int { spdierSuit1 = 2, spdierSuit2 = 3, spdierSuit4 = 4 };

/// The player's record at one suit count. Times are seconds.
struct StatisticsData {
  static constexpr float kNoFastestWin = std::numeric_limits<float>::max();
  static constexpr int kNoFewestMoves = std::numeric_limits<int>::max();

  int GamesWon = 0;
  float WinRate = 0;  ///< From 0 to 1.
  int GamesPlayed = 0;
  float FastestWin = kNoFastestWin;
  float AvgTimeWin = 0;
  float TotalTimeToWin = 0;
  int FewestMoves = kNoFewestMoves;
  int AvgMoves = 0;
  int TotalMoves = 0;
  int Score = 0;  ///< The best so far.

  bool operator==(const StatisticsData&) const = default;
};

}  // namespace vorqa::shell
