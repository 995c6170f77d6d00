/*
 * Works out the daily calendar's reach and its suggested days by turning dates into running month
 * numbers and comparing those. Paging and the backward search share these numbers, so a year's end
 * needs no special case. Today and the won days are set on construction, and nothing here changes
 * them.
 */
#include "shell/panels/daily/daily_calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vorqa::shell {
namespace {

using Date = DailyCalendar::Date;

constexpr Date kFirstChallenge{2022, 1, 1};
constexpr int kMonthsInReach = 12;
constexpr std::array kMonthTitles{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Numbers the months straight through the years.
constexpr int MonthNumber(Date day) { return day.year * 12 + day.month - 1; }

// Undoes MonthNumber: 24291 is 2024 * 12 + 3, so it gives 30 April 2024.
Date LastDayOf(int monthNumber) {
  const int year = monthNumber / 12;
  const int month = monthNumber % 12 + 1;
  return {year, month, DateUtils::GetMonthDays(year, month)};
}

Date DayBefore(Date day) {
  return day.day > 1 ? Date{day.year, day.month, day.day - 1} : LastDayOf(MonthNumber(day) - 1);
}

}  // namespace

// The window counts today's month: March 2024 is 24290, and 24290 - 12 + 1 = 24279 is April 2023.
int DailyCalendar::FirstMonth() const {
  return std::max(MonthNumber(today_) - kMonthsInReach + 1, MonthNumber(kFirstChallenge));
}

bool DailyCalendar::HasMonthBefore(Date day) const { return MonthNumber(day) > FirstMonth(); }

bool DailyCalendar::HasMonthAfter(Date day) const { return MonthNumber(day) < MonthNumber(today_); }

Date DailyCalendar::OpeningDay() const {
  for (Date day = today_; day > kFirstChallenge && MonthNumber(day) >= FirstMonth();
       day = DayBefore(day)) {
    if (!IsWon(day)) return day;
  }
  return today_;
}

Date DailyCalendar::PageFrom(Date day, int step) const {
  const int month = MonthNumber(day) + step;
  // Today's month is cut off at today, so paging never selects a future day.
  const Date latest = month == MonthNumber(today_) ? today_ : LastDayOf(month);
  for (Date open = latest; open.day >= 1; --open.day) {
    if (!IsWon(open)) return open;
  }
  return latest;
}

std::string DailyCalendar::MonthTitle(Date day) {
  return fmt::format("{} {}", kMonthTitles.at(day.month - 1), day.year);
}

int DailyCalendar::BlankCells(Date day) {
  // The remainder turns a Sunday numbered 7 into 0 blanks.
  return DateUtils::GetDayOfWeek(day.year, day.month, 1) % 7;
}

}  // namespace vorqa::shell
