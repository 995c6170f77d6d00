#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/clock.h"
#include "framework/core/roles.h"
#include "shell/records/statistics_data.h"

namespace vorqa::shell {

/// The suit count of a type code, which is a StatisticsType, or 0 and 1 for one and two suits.
std::optional<int> SuitCountOf(int typeCode);

/// The seven lines of the statistics panel: games won, win rate, games played, fastest win, average
/// time, fewest moves and average moves. What is not known yet reads "-".
std::vector<std::string> StatisticsTexts(const StatisticsData& data);

/// Forgets the statistics of one suit count; an unknown code forgets nothing.
class ResetStatisticsCommand final : public AbstractCommand {
 public:
  explicit ResetStatisticsCommand(int type) : Type(type) {}

  int Type;

 private:
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Stores the statistics of one suit count as HallModel has them.
class SaveStatisticsDataCommand final : public AbstractCommand {
 public:
  explicit SaveStatisticsDataCommand(int type) : Type(type) {}

  int Type;

 private:
  void HandleModelData() override;
};

/// Marks a day's challenge as won.
class SpiderDailyCompleteCommand final : public AbstractCommand {
 public:
  explicit SpiderDailyCompleteCommand(DateTime time) : Time(time) {}

  DateTime Time;

 private:
  void HandleModelData() override;
};

}  // namespace vorqa::shell
