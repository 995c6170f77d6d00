/*
 * Tests the daily calendar as plain date arithmetic: today is passed in, so no clock is involved.
 * The tests build a map of won days and check which day the calendar opens on and where paging by
 * month leads and stops.
 */
#include "shell/panels/daily/daily_calendar.h"

#include <gtest/gtest.h>

namespace vorqa::shell {
namespace {

using Date = DailyCalendar::Date;

/// A calendar on which every day from `first` to `last` is won.
DailyCalendar WonBetween(Date today, Date first, Date last) {
  DailyMap won;
  // Both ends are included. If the first day lies after the last, the map stays empty, which the
  // case "today is open" uses.
  for (DateTime day = DateUtils::MakeDate(first.year, first.month, first.day);
       DateUtils::DateOf(day) <= last; day += std::chrono::days(1)) {
    won[DayKey(day)] = true;
  }
  return {today, won};
}

TEST(DailyCalendar, OpensOnTheLatestOpenDayWithinReach) {
  // Days from wonSince to today are won, so the day before wonSince is the candidate. For 15 March
  // 2024 the reach ends at 1 April 2023; once that day is won too, the calendar opens on today.
  const struct {
    const char* what;
    Date today, wonSince, opens;
  } cases[] = {
      {"today is open", {2024, 3, 15}, {2024, 3, 16}, {2024, 3, 15}},
      {"a leap day", {2024, 3, 2}, {2024, 3, 1}, {2024, 2, 29}},
      {"over the year's end", {2025, 1, 2}, {2024, 12, 31}, {2024, 12, 30}},
      {"the first day in reach", {2024, 3, 15}, {2023, 4, 2}, {2023, 4, 1}},
      {"beyond twelve months", {2024, 3, 15}, {2023, 4, 1}, {2024, 3, 15}},
      {"the very first day", {2022, 1, 9}, {2022, 1, 2}, {2022, 1, 9}},
  };
  for (const auto& [what, today, wonSince, opens] : cases) {
    EXPECT_EQ(WonBetween(today, wonSince, today).OpeningDay(), opens) << what;
  }
}

TEST(DailyCalendar, PagesBackElevenMonthsButNotBefore2022) {
  const struct {
    Date today;
    const char* firstMonth;
  } cases[] = {{{2024, 12, 31}, "Jan 2024"},
               {{2025, 1, 1}, "Feb 2024"},
               {{2024, 3, 15}, "Apr 2023"},
               {{2022, 5, 5}, "Jan 2022"}};
  for (const auto& [today, firstMonth] : cases) {
    const DailyCalendar calendar(today, {});
    // Pages back to the limit and then forward again, which must end on today exactly. From
    // December 2024 eleven steps lead to January 2024, while from May 2022 paging stops after
    // four.
    Date day = today;
    while (calendar.HasMonthBefore(day)) day = calendar.PageFrom(day, -1);
    EXPECT_EQ(DailyCalendar::MonthTitle(day), firstMonth);
    while (calendar.HasMonthAfter(day)) day = calendar.PageFrom(day, 1);
    EXPECT_EQ(day, today) << firstMonth;
  }
}

TEST(DailyCalendar, PagingSuggestsAnOpenDayAndStaysInsideTheMonth) {
  const DailyCalendar calendar = WonBetween({2024, 6, 10}, {2024, 4, 21}, {2024, 6, 10});
  // April is open up to the 20th. May is won throughout, so its last day is suggested, and June,
  // also without an open day, stops at today and not at the 30th.
  EXPECT_EQ(calendar.PageFrom({2024, 5, 3}, -1), (Date{2024, 4, 20}));
  EXPECT_EQ(calendar.PageFrom({2024, 4, 20}, 1), (Date{2024, 5, 31}));
  EXPECT_EQ(calendar.PageFrom({2024, 5, 31}, 1), (Date{2024, 6, 10}));
}

}  // namespace
}  // namespace vorqa::shell
