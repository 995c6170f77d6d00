/*
 * Forwards start-up, milestone events and ad revenue to whichever attribution service
 * MobileServices holds at the moment of the call. Apart from the debug flag it keeps no state of
 * its own. The flag must have its final value before AttributionInit runs, because it is read
 * there and handed on twice.
 */
#include "services/sdk/attribution_sdk.h"

#include "engine/core/log.h"
#include "engine/device/deployment.h"
#include "services/sdk/mobile_services.h"
#include "shell/models/user_model.h"

namespace vorqa::services {

void AttributionSDK::AttributionInit() const {
  IAttributionService& service = *GetMobileServices().attribution;
  service.SetDebug(isDebugLog);
  service.Init(
      GetDeployment().Text("devkey"), /*appId=*/"",
      [](const std::string& name, const std::string& data) { LogInfo("{} {}", name, data); });
  // Taken from UserModel as it is now, so the device id must be filled in there before this runs.
  service.SetAndroidId(GetModel<shell::UserModel>()->DeviceId);
  service.Start();
  service.StartAdRevenue(isDebugLog);
}

void AttributionSDK::AttributionReportEvent(const std::string& eventType) const {
  // The parameter's name and value are fixed filler, so only the event's name tells one report
  // from another.
  GetMobileServices().attribution->SendEvent(eventType, "UNKNOW", "UNKNOW");
}

void AttributionSDK::AttributionReportAdsRevenue(const std::string& monetizationNetwork,
                                                 double eventRevenue,
                                                 const std::string& revenueCurrency,
                                                 const std::string& precision,
                                                 const std::string& adUnitId,
                                                 const std::string& adTypeName) const {
  LogInfo("Ad revenue: {}, {}, {}, {}, {}, {}", monetizationNetwork, eventRevenue, revenueCurrency,
          precision, adUnitId, adTypeName);
  GetMobileServices().attribution->LogAdRevenue(monetizationNetwork, eventRevenue, revenueCurrency);
}

}  // namespace vorqa::services
