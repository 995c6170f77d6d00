/*
 * Sends the platform one kind of report for a player operation as it happens, and two kinds that
 * hand over a running total with a table of milestones. The milestone reports go out only while
 * the first-day query says yes.
 */
#include "spider/commands/report_commands.h"

#include <fmt/format.h>

#include "services/platform/platform.h"
#include "shell/commands/player_queries.h"

namespace vorqa::spider {

using namespace services;
using enum AttributionEvent;

void ReportPlayerOpCommand::HandleEvent() {
  // The four values are each quoted and parted by a space, with the count last.
  Platform::Instance().OnReportEvent(
      ReportEvent::PlayerOperation, ReportKey::json,
      fmt::format(R"("{}" "{}" "{}" "{}")", EnumName(operation_.op), EnumName(operation_.from),
                  EnumName(operation_.to), operation_.count));
}

void CheckReportFirstDayEnterLevelCommand::HandleModelData() {
  constexpr Milestone kDeals[] = {{2, FirstDayLevel2}, {4, FirstDayLevel4}, {6, FirstDayLevel6}};
  if (SendQuery<shell::IsFirstDayQuery>())
    Platform::Instance().ReportMilestone(kDeals, Levels().TotalLevels);
}

void CheckReportFirstDayWinCommand::HandleModelData() {
  constexpr Milestone kWins[] = {
      {2, FirstDayWinLevel2}, {4, FirstDayWinLevel4}, {6, FirstDayWinLevel6}};
  if (SendQuery<shell::IsFirstDayQuery>())
    Platform::Instance().ReportMilestone(kWins, Hall().GetPlayerTotalWinCount());
}

}  // namespace vorqa::spider
