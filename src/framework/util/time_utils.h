#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/runtime/clock.h"
#include "framework/fwd.h"

/// Every stored or reported time is a time number: whole seconds since 1970 on the device's local
/// clock, without a time zone.
namespace vorqa::framework::TimeUtils {

std::int64_t GetCurTimeNum();
std::int64_t ConvertDateTimeToLong(DateTime time);
DateTime ConvertLongToDateTime(std::int64_t timeStamp);
/// Minutes and seconds, as "01:05" or "162:05".
std::string FormatTwoTime(std::int64_t totalSeconds);

}  // namespace vorqa::framework::TimeUtils

/// Calendar facts. Months and days count from 1.
namespace vorqa::framework::DateUtils {

int GetMonthDays(int year, int month);
/// Monday is 1 and Sunday 7.
int GetDayOfWeek(int year, int month, int day);
/// The midnight that begins a day.
DateTime MakeDate(int year, int month, int day);

/// A day of the calendar.
struct Date {
  int year, month, day;
  auto operator<=>(const Date&) const = default;
};

Date DateOf(DateTime time);

}  // namespace vorqa::framework::DateUtils
