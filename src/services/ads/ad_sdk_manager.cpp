/*
 * Keeps two running counts of successful showings, by ad type and by location, and sends them
 * along with each report. The constructor loads both from storage, and CountSuccess writes them
 * back after each success. OnReportAdEvent counts first, then builds the request, logs the event
 * and posts it. LogAdEvent can also be called by itself, and then neither counts nor posts.
 */
#include "services/ads/ad_sdk_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "services/web/web_manager.h"
#include "shell/storage/storage_utillity.h"

namespace vorqa::services {

namespace {

using Counts = std::map<int, int>;

// The saved counts are found by these keys; under a changed key, counting would start afresh.
constexpr char kTypeCountsKey[] = "_adTypePlaySuccessCountMap";
constexpr char kLocationCountsKey[] = "_adLocationPlaySuccessCountMap";

// Uses find, since operator[] would add an entry for each key that is merely asked about. A
// missing key counts as 0.
int CountOf(const Counts& counts, int key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : shell::PlausibleOr(found->second);
}

}  // namespace

AdSdkManager::AdSdkManager() {
  const auto* storage = GetUtility<shell::StorageUtillity>();
  adTypePlaySuccessCountMap = storage->LoadJson<Counts>(kTypeCountsKey);
  adLocationPlaySuccessCountMap = storage->LoadJson<Counts>(kLocationCountsKey);
}

void AdSdkManager::OnReportAdEvent(ENUM_AD_REPORT_TYPE reportType, ENUM_AD_TYPE adType,
                                   ENUM_AD_LOCATION adLocation, const Extras& extras) {
  // Has to come before the counts are read, so that a report includes the showing it is about:
  // with 4 saved, the fifth success sends 5.
  if (reportType == ENUM_AD_REPORT_TYPE::AD_PLAY_SUCCESS) CountSuccess(adType, adLocation);
  WebCommand command{.ActionURI = "/adshow/report"};
  WebVariables& fields = command.Variables;
  fields.InputInt("type", static_cast<int>(reportType));
  fields.InputInt("adtype", static_cast<int>(adType));
  fields.InputInt("adlocation", static_cast<int>(adLocation));
  fields.InputInt("typecount", GetAdTypePlaySuccessCount(adType));
  fields.InputInt("locationcount", GetAdLocationPlaySuccessCount(adLocation));
  // Extras that the caller left out are sent as empty strings.
  fields.InputString("extra1", extras[0]);
  fields.InputString("extra2", extras[1]);
  fields.InputString("extra3", extras[2]);
  LogAdEvent(reportType, adType, adLocation, extras);
  WebManager::Instance().Post(std::move(command));
}

// Saves at once, so a count is not lost if the game ends soon after. The maps are keyed by the
// enumerations' numbers, so renumbering one would detach its saved counts.
void AdSdkManager::CountSuccess(ENUM_AD_TYPE adType, ENUM_AD_LOCATION adLocation) {
  const auto* storage = GetUtility<shell::StorageUtillity>();
  adTypePlaySuccessCountMap[static_cast<int>(adType)] = GetAdTypePlaySuccessCount(adType) + 1;
  storage->SaveJson(kTypeCountsKey, adTypePlaySuccessCountMap);
  adLocationPlaySuccessCountMap[static_cast<int>(adLocation)] =
      GetAdLocationPlaySuccessCount(adLocation) + 1;
  storage->SaveJson(kLocationCountsKey, adLocationPlaySuccessCountMap);
}

void AdSdkManager::LogAdEvent(ENUM_AD_REPORT_TYPE reportType, ENUM_AD_TYPE adType,
                              ENUM_AD_LOCATION adLocation, const Extras& extras) const {
  LogInfo(
      "AdSdkManager OnReportAdEvent reportType: {}, adType: {}, adLocation: {}, successCount: {}, "
      "locationCount: {}, extra: {}",
      EnumName(reportType), EnumName(adType), LocationName(adLocation),
      GetAdTypePlaySuccessCount(adType), GetAdLocationPlaySuccessCount(adLocation),
      fmt::join(extras, ", "));
}

int AdSdkManager::GetAdTypePlaySuccessCount(ENUM_AD_TYPE adType) const {
  return CountOf(adTypePlaySuccessCountMap, static_cast<int>(adType));
}

int AdSdkManager::GetAdLocationPlaySuccessCount(ENUM_AD_LOCATION adLocation) const {
  return CountOf(adLocationPlaySuccessCountMap, static_cast<int>(adLocation));
}

}  // namespace vorqa::services
