#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/ads/sdk/mobile_ads_sdk.h"

namespace vorqa::services {

/// The ad layer: it keeps ads loaded, decides whether a request may be shown, runs the request's
/// callbacks and reports every step. Its first use starts the ads service. Screens ask for
/// full-screen ads through ad_commands.h.
class AdSdk final : public BehaviourSingleton<AdSdk>,
                    private AdCallbackData,
                    private ICanSendEvent {
 public:
  /// Tells whether the ad was handed to the service to show.
  bool ShowAd(const ShowAdData& data);
  bool IsSdkInit() const { return curAdSdk->IsInit(); }
  /// Counts the open screens that leave no room for the banner, which shows when there is none and
  /// `canShowBanner` holds.
  void ChangeBlockBannerAdCount(int delta, bool canShowBanner);

 private:
  void OnSingletonInit() override;
  void Update() override;

  bool IsAllowed(const ShowAdData& data) const;
  bool IsAdEndOfCooling(ENUM_AD_TYPE adType) const;
  ENUM_AD_LOCATION GetCurAdLocation(ENUM_AD_TYPE adType) const;
  void RunCallback(ENUM_AD_TYPE adType, std::function<void()> ShowAdData::*callback);

  void OnAdLoadStart(ENUM_AD_TYPE adType) override;
  void OnAdNotice(ENUM_AD_TYPE adType, const AdNotice& notice) override;
  void OnAdLoaded(ENUM_AD_TYPE adType);
  void OnAdLoadFailed(ENUM_AD_TYPE adType);
  void OnAdShow(ENUM_AD_TYPE adType);
  void OnAdOpened(ENUM_AD_TYPE adType);
  void OnUserGetAdReward(ENUM_AD_TYPE adType);
  void OnAdClosed(ENUM_AD_TYPE adType);
  void OnAdShowFailed(ENUM_AD_TYPE adType);
  void OnAdRevenue(ENUM_AD_TYPE adType, const AdValue& value);
  void ReportNoAd(ENUM_AD_TYPE adType, ENUM_AD_LOCATION location) const;

  std::shared_ptr<MobileAdsSdk> curAdSdk;
  /// The latest request of each type that was accepted.
  std::map<ENUM_AD_TYPE, ShowAdData> adTypeToShowDataMap;
  /// Whole seconds of real time, which setting the device's clock does not move.
  std::optional<std::int64_t> lastInterstitialClose;
  int blockBannerCount = 0;
};

}  // namespace vorqa::services
