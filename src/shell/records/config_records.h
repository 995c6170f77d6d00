#pragma once

#include <cstdint>
#include <string>

#include "framework/json/json_record.h"
#include "framework/util/ordered_map.h"

namespace vorqa::shell {

/// The back end's ad strategy.
struct AdsConfig {
  float cooldown = 0;  ///< Seconds between interstitials.
  unsigned freeDealsAfterLaunch = 0;
  float bringToFrontThreshold = 0;  ///< Seconds away that earn an interstitial on the return.
  unsigned freeDealsForNewUser = 0;
  JSON_RECORD(cooldown, freeDealsAfterLaunch, bringToFrontThreshold, freeDealsForNewUser);
};

/// Configuration names with their versions.
using VersionMap = OrderedMap<std::string, std::string>;

/// Which version of each configuration file is in use or on offer, and where to fetch them.
struct VersionConfig {
  /// The name of this record's own configuration file.
  static constexpr char kName[] = "configVersion";

  std::string version;
  std::string host;
  std::string levelBaseUrl;
  std::int64_t timestamp = 0;
  VersionMap spiderLevels;
  VersionMap common;
  JSON_RECORD(version, host, levelBaseUrl, timestamp, spiderLevels, common);
};

/// The data of the login reply.
struct LoginResult {
  int userid = 0;
  std::string sessionid;
  JSON_RECORD(userid, sessionid);
};

}  // namespace vorqa::shell
