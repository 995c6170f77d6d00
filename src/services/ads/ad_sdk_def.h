#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace vorqa::services {

// The numbers of these enumerations are stored and reported.

enum class ENUM_AD_TYPE { Reward = 1, Interstitial = 2, Banner = 4 };

/// Where in the game an ad is asked for.
enum class ENUM_AD_LOCATION {
  DefaultLoadAd = 0,
  NewDealInterstitial = 301,
  RandomInterstitial = 302,
  RestartInterstitial = 303,
  WinInterstitial = 304,
  BackInterstitial = 305,
  SetPushMapPhotoAsBgReward = 306,
  UseMagicWandReward = 307,
  FlyBeeUnlockThemeBgReward = 308,
  UnlockThemeBgReward = 309,
  DefaultShowBanner = 310,
};

std::string_view LocationName(ENUM_AD_LOCATION location);
std::optional<ENUM_AD_LOCATION> ParseLocation(std::string_view name);

enum class ENUM_AD_REPORT_TYPE {
  AD_LOAD_START = -1,  ///< Logged, never posted.
  AD_LOCATION_SHOW = 1,
  AD_SHOULD_PLAY = 2,
  AD_PLAY_SUCCESS = 3,
  AD_PLAY_FAILED = 4,
  AD_PLAY_EARN = 5,
};

/// Why an ad did not play; a report carries the name.
enum class ENUM_AD_PLAY_FAILED_CODE { NO_AD = 2, AD_SHOW_FAILED = 3 };

/// One request for an ad. Its callbacks outlive whoever asked, so they capture values or a Ref.
struct ShowAdData {
  ENUM_AD_TYPE ad_TYPE = ENUM_AD_TYPE::Banner;
  ENUM_AD_LOCATION ad_LOCATION = ENUM_AD_LOCATION::DefaultShowBanner;
  std::function<void()> interstitialAdCloseCall;
  std::function<void()> rewardAdGetRewardCall;
  /// The caller's own go-ahead.
  bool extraShowCondition = true;
};

/// An ad was handed to the ads service to show.
struct AdShowEvent {
  ENUM_AD_TYPE adType;
};

/// An ad is ready to show.
struct AdLoadedEvent {
  ENUM_AD_TYPE adType;
};

/// An ad has left the screen.
struct AdClosedEvent {
  ENUM_AD_TYPE adType;
};

/// The ads service could not show an ad that it had loaded.
struct AdShowFailedEvent {
  ENUM_AD_TYPE adType;
};

}  // namespace vorqa::services
