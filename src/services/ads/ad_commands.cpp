/*
 * Requests rewarded and interstitial ads, counts the ones that played and answers whether ads may
 * be shown. Each show command hands AdSdk a request whose callback sends a report command and then
 * runs the caller's endCall. The report commands raise a count in a model and pass it to Platform
 * with the milestone tables. The queries build on each other: the interstitial check includes the
 * banner check, which includes the ads switch.
 */
#include "services/ads/ad_commands.h"

#include <utility>

#include "framework/ui/ui_kit.h"
#include "services/ads/ad_sdk.h"
#include "services/platform/platform.h"
#include "shell/commands/panel_commands.h"
#include "shell/commands/player_queries.h"
#include "shell/models/config_model.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_level_model.h"

namespace vorqa::services {

namespace {

using enum AttributionEvent;

// Each entry pairs a count with the event that stands for it.
constexpr Milestone kRewardMilestones[] = {{1, RewardedAd1}, {2, RewardedAd2}, {5, RewardedAd5}};
constexpr Milestone AF_NEED_REPORT_FIRST_DAY_REWARD_AD_MAP[] = {
    {1, FirstDayRewardedAd1}, {3, FirstDayRewardedAd3}, {5, FirstDayRewardedAd5}};
constexpr Milestone AF_REPORT_INTERSTITAL_MAP[] = {{5, Interstitial5}, {7, Interstitial7}};
constexpr Milestone AF_NEED_REPORT_INTERSTITAL_MAP[] = {
    {3, FirstDayInterstitial3}, {5, FirstDayInterstitial5}, {7, FirstDayInterstitial7}};

/// Counts a rewarded ad that was watched, and reports the milestones that it reaches.
class AttributionRewardReportCommand final : public AbstractCommand {
  void HandleModelData() override {
    auto* user = GetModel<shell::UserModel>();
    // Has to come first, since the reports below read the raised count.
    user->AddAndSaveRewardAdCount();
    Platform::Instance().ReportMilestone(kRewardMilestones, user->RewardAdCount);
    if (SendQuery<shell::IsFirstDayQuery>()) {
      Platform::Instance().ReportMilestone(AF_NEED_REPORT_FIRST_DAY_REWARD_AD_MAP,
                                           user->RewardAdCount);
    }
  }
};

/// Counts an interstitial that was shown, and reports the milestones that it reaches.
class AttributionInterstitialReportCommand final : public AbstractCommand {
  void HandleModelData() override {
    auto* hall = GetModel<shell::HallModel>();
    hall->InterstitialAdPlayedAdd();
    // On the first day both tables apply: a count of 5 is in each of them, while 3 is only in the
    // first-day one.
    if (SendQuery<shell::IsFirstDayQuery>()) {
      Platform::Instance().ReportMilestone(AF_NEED_REPORT_INTERSTITAL_MAP,
                                           hall->interstitialAdPlayed);
    }
    Platform::Instance().ReportMilestone(AF_REPORT_INTERSTITAL_MAP, hall->interstitialAdPlayed);
  }
};

template <class ReportCommand>
std::function<void()> ReportAndThen(std::function<void()> endCall) {
  // The callback may run after the command has returned, so it owns its copy of endCall. Reporting
  // goes first, so endCall already sees the new count; an empty endCall is skipped.
  return [endCall = std::move(endCall)] {
    ICanSendCommand::SendCommand<ReportCommand>();
    if (endCall) endCall();
  };
}

/// Keeps the player's taps off the game until the ad covers it.
void OpenAdLoadingPanel() {
  // Without animation or sounds the panel is in place at once, on the topmost level.
  UIKit::OpenPanel(shell::PanelRes::AD_LOADING_PANEL, {.level = UILevel::AlwayTop,
                                                       .openAction = PanelOpenAction::Normal,
                                                       .openAudio = false,
                                                       .closeAudio = false});
}

}  // namespace

void TryShowRewardAdCommand::HandleModelData() {
  const ShowAdData request{
      .ad_TYPE = ENUM_AD_TYPE::Reward,
      .ad_LOCATION = adLocation,
      .rewardAdGetRewardCall = ReportAndThen<AttributionRewardReportCommand>(endCall)};
  // The loading panel opens only for an accepted request. Otherwise the player gets a tip, and
  // this command does not run endCall.
  if (AdSdk::Instance().ShowAd(request)) return OpenAdLoadingPanel();
  SendCommand<shell::ShowCommonTipCommand>("no_ads");
}

void TryShowInterstitialAdCommand::HandleModelData() {
  // The show condition is queried while the request is built, and its result goes along with it.
  const ShowAdData request{
      .ad_TYPE = ENUM_AD_TYPE::Interstitial,
      .ad_LOCATION = adLocation,
      .interstitialAdCloseCall = ReportAndThen<AttributionInterstitialReportCommand>(endCall),
      .extraShowCondition = SendQuery<CheckCanShowInterstitialAd>()};
  // Unlike a rewarded ad, a refused interstitial shows no tip.
  if (AdSdk::Instance().ShowAd(request)) OpenAdLoadingPanel();
}

bool CheckAdsTurnState::OnDo() { return GetModel<shell::HallModel>()->ADSState; }

bool CheckPlayBannerAds::OnDo() {
  // The limit itself is still free: with freeDealsForNewUser at 3, the answer turns true at 4
  // total levels. The std::cmp functions compare by value even if one side is signed and the other
  // unsigned.
  return SendQuery<CheckAdsTurnState>() &&
         std::cmp_greater(GetModel<spider::SpiderLevelModel>()->TotalLevels,
                          GetModel<shell::ConfigModel>()->AdsConfig.freeDealsForNewUser);
}

bool CheckCanShowInterstitialAd::OnDo() {
  // Here reaching the limit is enough: with freeDealsAfterLaunch at 3, a PlayLevels of 3 passes,
  // provided the banner check holds too.
  return SendQuery<CheckPlayBannerAds>() &&
         std::cmp_greater_equal(GetModel<spider::SpiderLevelModel>()->PlayLevels,
                                GetModel<shell::ConfigModel>()->AdsConfig.freeDealsAfterLaunch);
}

}  // namespace vorqa::services
