/*
 * Turns statistics into lines for display, and carries out the commands that reset or save them
 * and record won days. The reset and save commands translate their type code through SuitCountOf,
 * because the model is asked by suit count. StatisticsTexts serves both the statistics panel and
 * the reset event, so both depend on its order of lines.
 */
#include "shell/commands/statistics_commands.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/device/device.h"
#include "shell/events/menu_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"

namespace vorqa::shell {

namespace {

// Must equal the number of lines that StatisticsTexts lists for a record with games in it.
constexpr int kLineCount = 7;
constexpr char kUnknown[] = "-";

/// As "75.00%", with a decimal comma where the device's language has one.
std::string Percentage(float rate) {
  constexpr std::string_view kDecimalComma[] = {"bg", "cs", "da", "de", "el", "es", "fi", "fr",
                                                "hr", "hu", "id", "it", "nb", "nl", "pl", "pt",
                                                "ro", "ru", "sk", "sv", "tr", "uk", "vi"};
  // The rate is a fraction: 0.75 gives "75.00%", which becomes "75,00%" for a language in the
  // list.
  std::string text = fmt::format("{:.2f}%", rate * 100);
  if (std::ranges::count(kDecimalComma, GetDevice().SystemLanguage()) > 0)
    std::ranges::replace(text, '.', ',');
  return text;
}

/// As "1,234.5" in every language.
std::string OneDecimal(double value) {
  std::string text = fmt::format("{:.1f}", std::round(value * 10) / 10);
  // The text ends in a point and one digit, so the first comma belongs five characters from the
  // end: "1234567.8" gets one at 4 and then at 1, for "1,234,567.8". The digit test keeps a comma
  // from following a minus sign.
  for (auto group = std::ssize(text) - 5; group > 0 && std::isdigit(text[group - 1]); group -= 3) {
    text.insert(group, ",");
  }
  return text;
}

}  // namespace

// Codes 0 to 4 give 1, 2, 1, 2 and 4 suits; any other code gives nothing, and the caller decides
// what that means.
std::optional<int> SuitCountOf(int typeCode) {
  constexpr int kSuitCounts[] = {1, 2, 1, 2, 4};
  if (typeCode < 0 || typeCode >= std::ssize(kSuitCounts)) return std::nullopt;
  return kSuitCounts[typeCode];
}

std::vector<std::string> StatisticsTexts(const StatisticsData& data) {
  if (data.GamesPlayed == 0) return std::vector<std::string>(kLineCount, kUnknown);
  return {std::to_string(data.GamesWon),
          Percentage(data.WinRate),
          std::to_string(data.GamesPlayed),
          data.FastestWin == data.kNoFastestWin ? kUnknown : OneDecimal(data.FastestWin) + "s",
          data.AvgTimeWin == 0 ? kUnknown : OneDecimal(data.AvgTimeWin) + "s",
          data.FewestMoves == data.kNoFewestMoves ? kUnknown : std::to_string(data.FewestMoves),
          data.AvgMoves == 0 ? kUnknown : OneDecimal(data.AvgMoves)};
}

void ResetStatisticsCommand::HandleModelData() {
  if (const auto suitCount = SuitCountOf(Type))
    GetModel<HallModel>()->SetStatistics(*suitCount, {});
}

void ResetStatisticsCommand::HandleEvent() { SendEvent(ResetStatisticsEvent{StatisticsTexts({})}); }

void SaveStatisticsDataCommand::HandleModelData() {
  // An unknown code saves the one-suit record, whereas ResetStatisticsCommand leaves the model
  // alone.
  const int suitCount = SuitCountOf(Type).value_or(1);
  HallStorageModel::SaveStatisticsInfo(suitCount, GetModel<HallModel>()->GetStatistics(suitCount));
}

void SpiderDailyCompleteCommand::HandleModelData() {
  DailyMap& days = GetModel<HallModel>()->SpiderDailyChallenge;
  // A day that is won again changes nothing, so the save is skipped too.
  if (days.contains(DayKey(Time))) return;
  days[DayKey(Time)] = true;
  HallStorageModel::SaveSpiderDailyChallenge(days);
}

}  // namespace vorqa::shell
