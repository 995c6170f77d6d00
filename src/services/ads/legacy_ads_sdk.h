#pragma once

#include "framework/core/singleton.h"

namespace vorqa::services {

/// What is left of the earlier ad wrapper: it keeps the back end's interstitial interval. No ad
/// obeys that at present, since AdSdk has a fixed cooldown of its own.
class LegacyAdsSDK final : public Singleton<LegacyAdsSDK> {
 public:
  float InterstitialAdTimeInterval = 30;  ///< Seconds.
};

// Its failure notices, which end the wait behind AdLoadingPanel. AdSdk sends none of them: after a
// failure of its own that panel times out.
struct InterstitialAdLoadFailedEvent {};
struct InterstitialAdShowFailedEvent {};
struct RewardAdShowFailedEvent {};

}  // namespace vorqa::services
