/*
 * Converts between clock times, whole seconds and calendar days, leaving the calendar rules to
 * std::chrono. The current time comes from GetClock, so these functions follow whatever clock that
 * returns.
 */
#include "framework/util/time_utils.h"

#include <fmt/format.h>

namespace vorqa::framework {

namespace chrono = std::chrono;

std::int64_t TimeUtils::GetCurTimeNum() { return ConvertDateTimeToLong(GetClock().Now()); }

std::int64_t TimeUtils::ConvertDateTimeToLong(DateTime time) {
  return chrono::duration_cast<chrono::seconds>(time.time_since_epoch()).count();
}

DateTime TimeUtils::ConvertLongToDateTime(std::int64_t timeStamp) {
  return DateTime(chrono::seconds(timeStamp));
}

std::string TimeUtils::FormatTwoTime(std::int64_t totalSeconds) {
  // Minutes are not carried into hours: 9725 seconds give 162 and 5.
  return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

int DateUtils::GetMonthDays(int year, int month) {
  // The last day follows leap years: February has 29 days in 2024 and 28 in 2023.
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateUtils::GetDayOfWeek(int year, int month, int day) {
  return chrono::weekday(chrono::local_days(chrono::year(year) / month / day)).iso_encoding();
}

DateTime DateUtils::MakeDate(int year, int month, int day) {
  return chrono::local_days(chrono::year(year) / month / day);
}

DateUtils::Date DateUtils::DateOf(DateTime time) {
  // Floor, not a cast, keeps times before 1970 on their own day: one second before the epoch is 31
  // December 1969.
  const chrono::year_month_day date(chrono::floor<chrono::days>(time));
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace vorqa::framework
