#pragma once

namespace vorqa::services {

// Reports carry the names of these values.

/// An analytics event.
enum class ReportEvent {
  UnKonw = 0,
  OpenPanel,
  ClosePanel,
  CommonBtnClick,
  AppOpen,
  ShowStartBtn,
  SettingOn,
  SettingOff,
  ShowMagicWandAds = 9,
  ShowBannerAds,
  NewDealInterstitials,
  RandomInterstitials,
  RestartInterstitials,
  WinInterstitials,
  BackInterstitials,
  PlayerOperation,
  MessagingNotify,
  AdsRevenue,
  UserGroup,
  SetPushMapPhotoAdBg,
  RewardAdInterval,
  UnlockThemeBg,
  FlyBeeAdUnlockThemeBg,
  RewardAdsShowFaild,
  InterstitialAdInterval,
};

/// The name of an analytics event's one parameter; `unkown` travels as an empty text.
enum class ReportKey { unkown, type, value, timestamp, name, state, timeCount, json };

/// A milestone that the attribution services are told of.
enum class AttributionEvent {
  Level2,
  Level5,
  Level10,
  Level15,
  Level20,
  Level30,
  RewardedAd1,
  RewardedAd2,
  RewardedAd5,
  FirstDayLevel2,
  FirstDayLevel4,
  FirstDayLevel6,
  FirstDayWinLevel2,
  FirstDayWinLevel4,
  FirstDayWinLevel6,
  FirstDayRewardedAd1,
  FirstDayRewardedAd3,
  FirstDayRewardedAd5,
  FirstDayInterstitial3,
  FirstDayInterstitial5,
  FirstDayInterstitial7,
  FirstDayDuration20,
  FirstDayDuration25,
  Interstitial5,
  Interstitial7,
};

/// The milestone that a counter reaches at a count.
struct Milestone {
  int count;
  AttributionEvent event;
};

}  // namespace vorqa::services
