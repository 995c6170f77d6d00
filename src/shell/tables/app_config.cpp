/*
 * Looks up the deployment's texts by key on each call, without keeping them here. Only the server
 * host depends on a preference as well, which selects one of three keys.
 */
#include "shell/tables/app_config.h"

#include "engine/device/deployment.h"
#include "engine/storage/preferences.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::shell {

std::string ServerDef::GetServerHost() {
  constexpr int kSandbox = 1;
  constexpr int kStaging = 3;
  // The preference is read anew each time, so a change takes effect at the next call. A value such
  // as 2 falls to the default branch.
  switch (GetPreferences().GetInt(StorageKeys::ServerHost)) {
    case kSandbox:
      return GetDeployment().Text("innerServerHost");
    case kStaging:
      return GetDeployment().Text("artServerHost");
    default:
      return GetDeployment().Text("outerServerHost");
  }
}

std::string ServerDef::PrivacyUrl() { return GetDeployment().Text("PrivacyUrl"); }

std::string AdUnitsConfig::ANDROID_REWARD_ID() { return GetDeployment().Text("ANDROID_REWARD_ID"); }
std::string AdUnitsConfig::ANDROID_INSERT_ID() { return GetDeployment().Text("ANDROID_INSERT_ID"); }
std::string AdUnitsConfig::ANDROID_BANNER_ID() { return GetDeployment().Text("ANDROID_BANNER_ID"); }

std::string AttributionTokenMap::GetCodeByEevnt(std::string_view name) {
  // The lookup has two levels: the milestone's name is a key inside the mEventMap group.
  return GetDeployment().Text("mEventMap", std::string(name));
}

}  // namespace vorqa::shell
