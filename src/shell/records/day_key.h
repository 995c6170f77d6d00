#pragma once

#include <string>

#include "engine/runtime/clock.h"
#include "framework/util/ordered_map.h"
#include "framework/util/time_utils.h"

namespace vorqa::shell {

/// The days whose challenge is won, by day key.
using DailyMap = OrderedMap<std::string, bool>;

/// Year, month and day joined without padding: 1 March 2024 is "202431". Stored maps rely on this
/// form, although 11 January and 1 November share a key.
inline std::string DayKey(const DateUtils::Date& date) {
  return std::to_string(date.year) + std::to_string(date.month) + std::to_string(date.day);
}

inline std::string DayKey(DateTime time) { return DayKey(DateUtils::DateOf(time)); }

}  // namespace vorqa::shell
