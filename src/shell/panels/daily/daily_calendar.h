#pragma once

#include <string>

#include "shell/records/day_key.h"

namespace vorqa::shell {

/// The rules of the daily calendar: which months it reaches, and which day it suggests.
class DailyCalendar {
 public:
  using Date = DateUtils::Date;

  DailyCalendar() = default;
  DailyCalendar(Date today, DailyMap wonDays) : today_(today), wonDays_(std::move(wonDays)) {}

  bool IsWon(Date day) const { return wonDays_.contains(DayKey(day)); }
  bool IsFuture(Date day) const { return day > today_; }

  // The calendar reaches today's month and the eleven before it, from January 2022 on.
  bool HasMonthBefore(Date day) const;
  bool HasMonthAfter(Date day) const;

  /// The latest day within reach that is not won yet, else today.
  Date OpeningDay() const;
  /// In the month that lies `step` months from `day`: the latest playable day that is not won yet,
  /// else the latest playable one.
  Date PageFrom(Date day, int step) const;

  /// As "Mar 2024".
  static std::string MonthTitle(Date day);
  /// The empty cells before the 1st, in weeks that start on Sunday.
  static int BlankCells(Date day);

 private:
  int FirstMonth() const;

  Date today_{};
  DailyMap wonDays_;
};

}  // namespace vorqa::shell
