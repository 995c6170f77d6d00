#pragma once

#include <string>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"

namespace vorqa::services {

/// The bridge to the first attribution service.
class AttributionSDK final : public Singleton<AttributionSDK>, private ICanGetModel {
 public:
  void AttributionInit() const;
  void AttributionReportEvent(const std::string& eventType) const;
  /// `eventRevenue` is in whole units of the currency. The last three values only reach the log.
  void AttributionReportAdsRevenue(const std::string& monetizationNetwork, double eventRevenue,
                                   const std::string& revenueCurrency, const std::string& precision,
                                   const std::string& adUnitId,
                                   const std::string& adTypeName) const;

  bool isDebugLog = false;
};

}  // namespace vorqa::services
