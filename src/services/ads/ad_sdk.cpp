/*
 * Vets requests for ads, passes the accepted ones to curAdSdk, and turns the notices that come
 * back into callbacks, events and reports. ShowAd stores an accepted request under its type. Later
 * notices carry the type alone, so OnAdNotice's handlers look up the stored request for its
 * location and callbacks. A full-screen ad that has closed or failed to show is replaced by a new
 * load at once. OnSingletonInit has to run before ShowAd and Update, which use curAdSdk unchecked.
 */
#include "services/ads/ad_sdk.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/guard.h"
#include "framework/json/json_utils.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/mobile_services.h"

namespace vorqa::services {

namespace {

using enum ENUM_AD_TYPE;
using enum ENUM_AD_PLAY_FAILED_CODE;
using enum ENUM_AD_REPORT_TYPE;

constexpr int kInterstitialCooldownSeconds = 30;
constexpr double kMicrosInAUnit = 1'000'000;

/// What one ad has earned, as the back end is told.
struct AdsRevenueConfig {
  // OnAdRevenue fills these by position and all are strings, so a change of order would still
  // compile but report values under the wrong names.
  std::string Network, Revenue, RevenueCode, Precision, AdUnitId, AdType;
  JSON_RECORD(Network, Revenue, RevenueCode, Precision, AdUnitId, AdType);
};

// Drops the fraction, so the cooldown can end up to a second early: a close at 100.9 counts as
// 100, and a request at 130.0 passes.
std::int64_t RealSeconds() { return static_cast<std::int64_t>(GetClock().RealTime()); }

AdSdkManager& Reports() { return AdSdkManager::Instance(); }

}  // namespace

void AdSdk::OnSingletonInit() {
  // The base is private, so the conversion has to happen here, inside the class; make_shared could
  // not do it.
  AdCallbackData& callbacks = *this;
  curAdSdk = std::make_shared<MobileAdsSdk>(*GetMobileServices().ads, callbacks);
  curAdSdk->Init();
}

void AdSdk::Update() { curAdSdk->OnUpdateLoopCheckReloadAd(GetClock().DeltaTime()); }

bool AdSdk::ShowAd(const ShowAdData& data) {
  // A refused request is neither reported nor stored, so the request before it keeps its
  // callbacks.
  if (!IsAllowed(data)) return false;
  const ENUM_AD_TYPE adType = data.ad_TYPE;
  Reports().OnReportAdEvent(AD_SHOULD_PLAY, adType, data.ad_LOCATION);
  if (!curAdSdk->IsAdLoaded(adType)) {
    // Not stored: a second tap must not take the place of the request whose ad is on its way.
    ReportNoAd(adType, data.ad_LOCATION);
    return false;
  }
  // Stored before the ad is shown, because OnAdShow reads the location from this map and would
  // otherwise report the previous request's.
  adTypeToShowDataMap[adType] = data;
  if (adType == Banner) {
    OnAdShow(Banner);
    // Loading is all a banner needs, since it shows by itself when it has loaded.
    curAdSdk->LoadAd(Banner);
  } else {
    curAdSdk->ShowAd(adType);
    OnAdShow(adType);
  }
  return true;
}

bool AdSdk::IsAllowed(const ShowAdData& data) const {
  if (data.ad_TYPE == Banner && blockBannerCount > 0) return false;
  return data.extraShowCondition && IsAdEndOfCooling(data.ad_TYPE);
}

bool AdSdk::IsAdEndOfCooling(ENUM_AD_TYPE adType) const {
  if (adType != Interstitial || !lastInterstitialClose) return true;
  return RealSeconds() - *lastInterstitialClose >= kInterstitialCooldownSeconds;
}

void AdSdk::ChangeBlockBannerAdCount(int delta, bool canShowBanner) {
  // Stops at zero, so a surplus -1 cannot cancel a later screen's +1: from 1, the deltas -1, -1,
  // +1 give 0, 0, 1.
  blockBannerCount = std::max(0, blockBannerCount + delta);
  curAdSdk->SetBannerViewActive(canShowBanner && blockBannerCount == 0);
}

// A banner that ChangeBlockBannerAdCount brought up may have no stored request, hence the default
// locations.
ENUM_AD_LOCATION AdSdk::GetCurAdLocation(ENUM_AD_TYPE adType) const {
  const auto request = adTypeToShowDataMap.find(adType);
  if (request != adTypeToShowDataMap.end()) return request->second.ad_LOCATION;
  return adType == Banner ? ENUM_AD_LOCATION::DefaultShowBanner : ENUM_AD_LOCATION::DefaultLoadAd;
}

// Clears the callback but leaves the request in the map, so that a later notice, such as Paid,
// still finds its location. A repeated notice finds an empty callback and does nothing.
void AdSdk::RunCallback(ENUM_AD_TYPE adType, std::function<void()> ShowAdData::*callback) {
  const auto request = adTypeToShowDataMap.find(adType);
  if (request == adTypeToShowDataMap.end()) return;
  // Taken out first: it runs once, and may make the next request.
  if (const auto call = std::exchange(request->second.*callback, nullptr))
    Guard("An ad's end call", call);
}

void AdSdk::OnAdLoadStart(ENUM_AD_TYPE adType) {
  Reports().LogAdEvent(
      AD_LOAD_START, adType, ENUM_AD_LOCATION::DefaultLoadAd,
      {curAdSdk->GetAdLoadErrorCode(adType), curAdSdk->GetAdLoadErrorMessage(adType)});
}

void AdSdk::OnAdNotice(ENUM_AD_TYPE adType, const AdNotice& notice) {
  switch (notice.kind) {
    case AdNotice::Kind::Loaded:
      return OnAdLoaded(adType);
    case AdNotice::Kind::FailedToLoad:
      return OnAdLoadFailed(adType);
    case AdNotice::Kind::Opening:
      return OnAdOpened(adType);
    case AdNotice::Kind::FailedToShow:
      return OnAdShowFailed(adType);
    case AdNotice::Kind::EarnedReward:
      return OnUserGetAdReward(adType);
    case AdNotice::Kind::Closed:
      return OnAdClosed(adType);
    case AdNotice::Kind::Paid:
      return OnAdRevenue(adType, notice.value);
  }
}

void AdSdk::OnAdLoaded(ENUM_AD_TYPE adType) { SendEvent(AdLoadedEvent{adType}); }

void AdSdk::OnAdLoadFailed(ENUM_AD_TYPE adType) {
  ReportNoAd(adType, ENUM_AD_LOCATION::DefaultLoadAd);
}

void AdSdk::OnAdShow(ENUM_AD_TYPE adType) {
  SendEvent(AdShowEvent{adType});
  Reports().OnReportAdEvent(AD_PLAY_SUCCESS, adType, GetCurAdLocation(adType));
}

void AdSdk::OnAdOpened(ENUM_AD_TYPE adType) {
  if (adType != Banner) return;
  // A screen may have blocked the banner after its load began, and the banner would show by
  // itself, so it is hidden here.
  if (blockBannerCount > 0) return curAdSdk->SetBannerViewActive(false);
  Reports().OnReportAdEvent(AD_PLAY_SUCCESS, Banner, GetCurAdLocation(Banner));
}

void AdSdk::OnUserGetAdReward(ENUM_AD_TYPE adType) {
  RunCallback(adType, &ShowAdData::rewardAdGetRewardCall);
}

void AdSdk::OnAdClosed(ENUM_AD_TYPE adType) {
  if (adType == Interstitial) {
    RunCallback(adType, &ShowAdData::interstitialAdCloseCall);
    // The cooldown runs from the close, so the time spent watching the ad does not count towards
    // it.
    lastInterstitialClose = RealSeconds();
  }
  SendEvent(AdClosedEvent{adType});
  if (adType != Banner) curAdSdk->LoadAd(adType);
}

void AdSdk::OnAdShowFailed(ENUM_AD_TYPE adType) {
  Reports().OnReportAdEvent(AD_PLAY_FAILED, adType, GetCurAdLocation(adType),
                            {std::string(EnumName(AD_SHOW_FAILED))});
  SendEvent(AdShowFailedEvent{adType});
  if (adType != Banner) curAdSdk->LoadAd(adType);
}

void AdSdk::OnAdRevenue(ENUM_AD_TYPE adType, const AdValue& value) {
  // For example, 1,500,000 micros become 1.5 and are reported as "1.5"; 50 micros are written as
  // "5E-05".
  const double revenue = static_cast<double>(value.micros) / kMicrosInAUnit;
  const AdsRevenueConfig paid{
      value.network,   fmt::format("{:.15G}", revenue), value.currencyCode,
      value.precision, MobileAdsSdk::UnitId(adType),    std::string(EnumName(adType))};
  Reports().OnReportAdEvent(AD_PLAY_EARN, adType, GetCurAdLocation(adType),
                            {JsonUtils::ToJson(paid)});
  AttributionSDK::Instance().AttributionReportAdsRevenue(
      paid.Network, revenue, paid.RevenueCode, paid.Precision, paid.AdUnitId, paid.AdType);
  GetMobileServices().tracking->TrackAdRevenue(
      {revenue, paid.RevenueCode, paid.Network, paid.AdUnitId, paid.AdType});
}

// The code and message are those of the type's last failed load, and are empty when none has
// failed.
void AdSdk::ReportNoAd(ENUM_AD_TYPE adType, ENUM_AD_LOCATION location) const {
  Reports().OnReportAdEvent(AD_PLAY_FAILED, adType, location,
                            {std::string(EnumName(NO_AD)), curAdSdk->GetAdLoadErrorCode(adType),
                             curAdSdk->GetAdLoadErrorMessage(adType)});
}

}  // namespace vorqa::services
