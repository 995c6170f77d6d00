#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/sdk/mobile_ads.h"

namespace vorqa::services {

/// What the ad back end tells its owner, always on the main thread.
class AdCallbackData {
 public:
  virtual void OnAdLoadStart(ENUM_AD_TYPE adType) = 0;
  virtual void OnAdNotice(ENUM_AD_TYPE adType, const AdNotice& notice) = 0;

 protected:
  ~AdCallbackData() = default;
};

/// The back end of the ad layer: it holds one ad of each type from the mobile ads service, tries
/// failed loads again, and brings the service's notices to the main thread.
class MobileAdsSdk : public std::enable_shared_from_this<MobileAdsSdk> {
 public:
  MobileAdsSdk(IMobileAds& service, AdCallbackData& callbacks);

  static std::string UnitId(ENUM_AD_TYPE adType);

  /// Starts the service, and once that is ready loads a rewarded ad and an interstitial.
  void Init();
  bool IsInit() const { return isInit_; }

  /// Replaces the ad of that type with a new one.
  void LoadAd(ENUM_AD_TYPE adType);
  /// Always true for the banner, which is made when it is wanted.
  bool IsAdLoaded(ENUM_AD_TYPE adType) const;
  /// Shows a full-screen ad that is loaded.
  void ShowAd(ENUM_AD_TYPE adType);
  /// Showing makes the banner when there is none.
  void SetBannerViewActive(bool show);

  // The type's last load error; empty when it has had none.
  std::string GetAdLoadErrorCode(ENUM_AD_TYPE adType) const;
  std::string GetAdLoadErrorMessage(ENUM_AD_TYPE adType) const;

  void OnUpdateLoopCheckReloadAd(float deltaTime);

 private:
  /// The ad of one type and how its loading has gone.
  struct Slot {
    std::unique_ptr<IMobileAd> ad;
    std::optional<AdError> loadError;
    std::optional<float> secondsToReload;
  };

  void AddTestDevice();
  void OnInitialized();
  void OnNotice(ENUM_AD_TYPE adType, const AdNotice& notice);

  IMobileAds& service_;
  AdCallbackData& callbacks_;
  std::map<ENUM_AD_TYPE, Slot> slots_;  // one for each type
  bool isInit_ = false;
};

}  // namespace vorqa::services
