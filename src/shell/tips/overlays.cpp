/*
 * Runs two waiting panels that close on timers set when they open. AdLoadingPanel also closes on a
 * reported ad failure, after showing a tip, while WaitingLayer chooses from its data whether the
 * spinner and the dark mask show at once, later or not at all.
 */
#include "shell/tips/overlays.h"

#include "engine/core/log.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "services/ads/legacy_ads_sdk.h"
#include "shell/commands/panel_commands.h"
#include "shell/records/tip_data.h"

namespace vorqa::shell {
namespace {

// Seconds.
constexpr float kLongestAdWait = 5;
// Short waits can end before the spinner appears at all.
constexpr float kSpinnerDelay = 2;

}  // namespace

// Handles one type of failure event. The handler keeps a view of the log line, not a copy, so the
// text must outlive the panel, as the string literals passed by OnInit do.
template <class Failure>
void AdLoadingPanel::GiveUpOn(std::string_view logLine) {
  RegisterEvent<Failure>(this, [this, logLine](const Failure&) {
    LogInfo("{}", logLine);
    SendCommand<ShowCommonTipCommand>("no_ads");
    CloseSelf();
  });
}

void AdLoadingPanel::OnInit(const UIData&) {
  GiveUpOn<services::InterstitialAdLoadFailedEvent>("IsInterstitialAd  加载失败");
  GiveUpOn<services::InterstitialAdShowFailedEvent>("IsInterstitialAd  展示失败");
  GiveUpOn<services::RewardAdShowFailedEvent>("RewardAd  展示失败");
  // Running out of time closes the panel without the tip that a failure shows.
  tween::After(this, kLongestAdWait, [this] { CloseSelf(); });
}

void AdLoadingPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields.Action("OnClickClose", this, &AdLoadingPanel::OnClickClose);
}

void WaitingLayer::OnInit(const UIData& uiData) {
  using enum ENUM_LOADING_TYPE;
  // Missing data, or data of another type, falls back to a default WaitingData.
  const WaitingData* given = uiData.As<WaitingData>();
  const WaitingData data = given ? *given : WaitingData();

  const bool normal = data.LoadType == loading_normal;
  // A normal load shows spinner and mask, loading_nomask the spinner alone. For loading_delay both
  // start hidden and appear together after the delay.
  ShowParts(normal || data.LoadType == loading_nomask, normal);
  if (data.LoadType == loading_delay) {
    tween::After(this, kSpinnerDelay, [this] { ShowParts(true, true); });
  }
  // A CloseTime of zero or less sets no timer, and the layer stays until something else closes it.
  if (data.CloseTime > 0) tween::After(this, data.CloseTime, [this] { CloseSelf(); });
}

void WaitingLayer::ShowParts(bool spinner, bool mask) {
  ImgObj->SetActive(spinner);
  MaskBlack->SetActive(mask);
}

void WaitingLayer::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("ImgObj", ImgObj);
  fields("MaskBlack", MaskBlack);
}

REGISTER_COMPONENT(AdLoadingPanel);
REGISTER_COMPONENT(WaitingLayer);

}  // namespace vorqa::shell
