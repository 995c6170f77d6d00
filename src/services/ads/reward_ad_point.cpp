/*
 * Reads an ad location by name from a template, and reports a rewarded ad's entry point each time
 * the component is enabled.
 */
#include "services/ads/reward_ad_point.h"

#include "engine/template/fields.h"
#include "services/ads/ad_sdk_manager.h"

namespace vorqa::services {

REGISTER_COMPONENT(RewardAdPoint);

// Takes the enumerator's name, not its number, and the name has to be one that ParseLocation
// knows.
static void ReadField(const FieldValue& value, ENUM_AD_LOCATION& location) {
  std::string name;
  value.Read(name);
  const auto named = ParseLocation(name);
  if (!named) value.Fail("there is no such ad location");
  location = *named;
}

void RewardAdPoint::Describe(Fields& fields) { fields("adLocation", adLocation); }

void RewardAdPoint::OnEnable() {
  AdSdkManager::Instance().OnReportAdEvent(ENUM_AD_REPORT_TYPE::AD_LOCATION_SHOW,
                                           ENUM_AD_TYPE::Reward, adLocation);
}

}  // namespace vorqa::services
