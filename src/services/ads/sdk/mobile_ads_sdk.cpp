/*
 * Holds one ad slot per type and keeps the full-screen ads loaded, passing the service's notices
 * on to callbacks_. Init starts the service, whose answer leads to the first loads. The service
 * may call back on any thread, so OnMainThread wraps its callbacks, and the slots are touched only
 * on the main thread. A failed full-screen load sets a timer that OnUpdateLoopCheckReloadAd counts
 * down to the next try.
 */
#include "services/ads/sdk/mobile_ads_sdk.h"

#include "engine/device/deployment.h"
#include "engine/runtime/runtime.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {

namespace {

using enum ENUM_AD_TYPE;

/// Seconds from a failed load to the next.
constexpr float maxWaitReloadAdTime = 5;
constexpr char kEmulatorDeviceId[] = "SIMULATOR";

/// A function that any thread may call. It has `method` run on the main thread, if `sdk` still
/// lives.
template <class Method>
auto OnMainThread(std::weak_ptr<MobileAdsSdk> sdk, Method method) {
  // Copies the arguments, because a notice passed by reference may be gone by the time the main
  // thread runs the call.
  return [=, mailbox = Runtime::Current().mailbox()](const auto&... arguments) {
    mailbox.Post([=] {
      if (const auto alive = sdk.lock()) std::invoke(method, *alive, arguments...);
    });
  };
}

}  // namespace

MobileAdsSdk::MobileAdsSdk(IMobileAds& service, AdCallbackData& callbacks)
    : service_(service), callbacks_(callbacks) {
  for (const ENUM_AD_TYPE adType : {Reward, Interstitial, Banner}) slots_.try_emplace(adType);
}

std::string MobileAdsSdk::UnitId(ENUM_AD_TYPE adType) {
  if (adType == Reward) return shell::AdUnitsConfig::ANDROID_REWARD_ID();
  if (adType == Interstitial) return shell::AdUnitsConfig::ANDROID_INSERT_ID();
  return shell::AdUnitsConfig::ANDROID_BANNER_ID();
}

// Cannot be part of the constructor: weak_from_this gives an empty pointer until a shared_ptr owns
// the object.
void MobileAdsSdk::Init() {
  AddTestDevice();
  service_.Initialize(OnMainThread(weak_from_this(), &MobileAdsSdk::OnInitialized));
}

void MobileAdsSdk::AddTestDevice() {
  std::vector<std::string> testDevices = GetDeployment().List("adTestDeviceIds");
  testDevices.insert(testDevices.begin(), kEmulatorDeviceId);
  service_.SetTestDeviceIds(testDevices);
}

void MobileAdsSdk::OnInitialized() {
  isInit_ = true;
  LoadAd(Reward);
  LoadAd(Interstitial);
}

void MobileAdsSdk::LoadAd(ENUM_AD_TYPE adType) {
  const auto onNotice = [adType](MobileAdsSdk& sdk, const AdNotice& notice) {
    sdk.OnNotice(adType, notice);
  };
  Slot& slot = slots_.at(adType);
  // The old ad goes before its successor is created, and a pending retry is dropped so that it
  // cannot replace the new ad.
  slot.ad.reset();
  slot.secondsToReload.reset();
  slot.ad = service_.CreateAd(adType, UnitId(adType), OnMainThread(weak_from_this(), onNotice));
  callbacks_.OnAdLoadStart(adType);
  slot.ad->Load();
}

void MobileAdsSdk::OnNotice(ENUM_AD_TYPE adType, const AdNotice& notice) {
  if (notice.kind == AdNotice::Kind::FailedToLoad) {
    Slot& slot = slots_.at(adType);
    // Stored before the notice is passed on, since AdSdk reads the error back while handling it.
    slot.loadError = notice.error;
    if (adType != Banner) slot.secondsToReload = maxWaitReloadAdTime;
  }
  callbacks_.OnAdNotice(adType, notice);
}

bool MobileAdsSdk::IsAdLoaded(ENUM_AD_TYPE adType) const {
  const auto& ad = slots_.at(adType).ad;
  return adType == Banner || (ad && ad->IsLoaded());
}

// The slot is empty until the first load, so callers check IsAdLoaded first.
void MobileAdsSdk::ShowAd(ENUM_AD_TYPE adType) { slots_.at(adType).ad->Show(); }

void MobileAdsSdk::SetBannerViewActive(bool show) {
  if (const auto& banner = slots_.at(Banner).ad) {
    show ? banner->Show() : banner->Hide();
  } else if (show) {
    // No Show is needed after this, as a banner appears once loaded. Hiding a banner that does not
    // exist does nothing.
    LoadAd(Banner);
  }
}

std::string MobileAdsSdk::GetAdLoadErrorCode(ENUM_AD_TYPE adType) const {
  const auto& error = slots_.at(adType).loadError;
  return error ? std::to_string(error->code) : "";
}

std::string MobileAdsSdk::GetAdLoadErrorMessage(ENUM_AD_TYPE adType) const {
  return slots_.at(adType).loadError.value_or(AdError()).message;
}

void MobileAdsSdk::OnUpdateLoopCheckReloadAd(float deltaTime) {
  for (auto& [adType, slot] : slots_) {
    // LoadAd clears the timer, so each failure leads to one retry. It adds or removes no slot,
    // which keeps this loop valid.
    if (slot.secondsToReload && (*slot.secondsToReload -= deltaTime) <= 0) LoadAd(adType);
  }
}

}  // namespace vorqa::services
