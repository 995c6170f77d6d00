#pragma once

#include <string_view>
#include <tuple>

#include "framework/fwd.h"

/// Makes a struct a JSON object of these members, in this order and under their own names:
///
///     struct LoginResult {
///       int userid = 0;
///       std::string sessionid;
///       JSON_RECORD(userid, sessionid);
///     };
///
/// json_utils.h reads and writes it.
#define JSON_RECORD(...)                                     \
  auto JsonMembers() { return std::tie(__VA_ARGS__); }       \
  auto JsonMembers() const { return std::tie(__VA_ARGS__); } \
  static constexpr std::string_view kJsonNames = #__VA_ARGS__
