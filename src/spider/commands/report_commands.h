#pragma once

#include "spider/commands/spider_command.h"

// Reports of a new player's first steps.

namespace vorqa::spider {

/// Reports one move, deal from the stock or undo.
class ReportPlayerOpCommand final : public SpiderCommand {
 public:
  ReportPlayerOpCommand(OPERATION_TYPE opType, SpiderPilesType from, SpiderPilesType to, int count)
      : operation_{from, to, count, opType} {}

 private:
  void HandleEvent() override;

  SpiderOperationData operation_;
};

/// Reports the second, fourth and sixth deal of the first day.
class CheckReportFirstDayEnterLevelCommand final : public SpiderCommand {
  void HandleModelData() override;
};

/// After a win has been counted, reports the second, fourth and sixth of the first day.
class CheckReportFirstDayWinCommand final : public SpiderCommand {
  void HandleModelData() override;
};

}  // namespace vorqa::spider
