#pragma once

#include <string>
#include <string_view>

#include "shell/records/config_records.h"

namespace vorqa::shell {

/// What this client is.
namespace AppConfig {
inline constexpr char ClientVersion[] = "1.0.7";
inline constexpr char Channel[] = "Google";
inline constexpr int GameID = 3;
inline constexpr int GameType = 3;
inline constexpr char AppId[] = "com.vorqa.spider";
/// Pixels at the top that every layout leaves free anyway.
inline constexpr float LeastTopHeight = 30;
/// Pixels assumed for a notch that the system does not measure.
inline constexpr float SafeHeight = 80;
inline constexpr AdsConfig AdsConfigDefault{.cooldown = 30,
                                            .freeDealsAfterLaunch = 1,
                                            .bringToFrontThreshold = 10,
                                            .freeDealsForNewUser = 1};
}  // namespace AppConfig

namespace AppConstDef {
/// The code of the reply that stands in for a transport failure.
inline constexpr int NetErrorCode = -10001;
}  // namespace AppConstDef

// The rest are deployment settings; each is empty when the deployment has none.

namespace ServerDef {
/// The back end's root: the preference "ServerHost" chooses the sandbox (1) or staging (3), and
/// anything else means production.
std::string GetServerHost();
std::string PrivacyUrl();
}  // namespace ServerDef

namespace AdUnitsConfig {
std::string ANDROID_REWARD_ID();
std::string ANDROID_INSERT_ID();
std::string ANDROID_BANNER_ID();
}  // namespace AdUnitsConfig

namespace AttributionTokenMap {
/// The second attribution service's token for a milestone's name.
std::string GetCodeByEevnt(std::string_view name);
}  // namespace AttributionTokenMap

}  // namespace vorqa::shell
