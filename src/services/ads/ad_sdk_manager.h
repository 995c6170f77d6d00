#pragma once

#include <array>
#include <map>
#include <string>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/ads/ad_sdk_def.h"

namespace vorqa::services {

/// Reports each step of an ad to the back end, and counts the ads shown since the installation.
class AdSdkManager final : public Singleton<AdSdkManager>, private ICanGetUtility {
 public:
  using Extras = std::array<std::string, 3>;

  AdSdkManager();

  void OnReportAdEvent(ENUM_AD_REPORT_TYPE reportType, ENUM_AD_TYPE adType,
                       ENUM_AD_LOCATION adLocation, const Extras& extras = {});
  /// The report's line in the log alone.
  void LogAdEvent(ENUM_AD_REPORT_TYPE reportType, ENUM_AD_TYPE adType, ENUM_AD_LOCATION adLocation,
                  const Extras& extras) const;

  int GetAdTypePlaySuccessCount(ENUM_AD_TYPE adType) const;
  int GetAdLocationPlaySuccessCount(ENUM_AD_LOCATION adLocation) const;

 private:
  void CountSuccess(ENUM_AD_TYPE adType, ENUM_AD_LOCATION adLocation);

  std::map<int, int> adTypePlaySuccessCountMap;
  std::map<int, int> adLocationPlaySuccessCountMap;
};

}  // namespace vorqa::services
