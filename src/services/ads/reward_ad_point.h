#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_sdk_def.h"

namespace vorqa::services {

/// Marks the way into a rewarded ad, and reports each time that the player is shown it. A template
/// names the location: `"RewardAdPoint": { "adLocation": "UseMagicWandReward" }`.
class RewardAdPoint final : public Component {
 public:
  ENUM_AD_LOCATION adLocation = ENUM_AD_LOCATION::DefaultLoadAd;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
};

}  // namespace vorqa::services
