/*
 * Shows the offered background with the game clock paused, and on consent asks for a rewarded ad
 * that unlocks and applies it. OnInit fills the preview, OnClickBtn closes the panel on either
 * answer, and ShowEnd, run from the ad command's callback, gives the reward without touching the
 * panel.
 */
#include "themes/bee/reward_bg_event_panel.h"

#include "engine/template/fields.h"
#include "services/ads/ad_commands.h"
#include "shell/commands/panel_commands.h"
#include "shell/events/theme_events.h"
#include "spider/commands/counter_commands.h"
#include "spider/model/spider_game_model.h"
#include "themes/catalogue/theme_assets.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::themes {

using namespace services;
using namespace shell;

namespace {

/// What the template's buttons pass to OnClickBtn.
enum Answer { kDecline, kWatchAd };

}  // namespace

void RewardBgEventPanel::OnInit(const UIData& uiData) {
  const auto* offer = uiData.As<RewardBgEventPanelData>();
  // This exit comes before the pause, so the clock is not stopped for a panel that closes itself.
  if (!offer || (!offer->bgData.isLocal && offer->bgData.sUrl.empty())) return CloseSelf();
  sBg->texture = ShippedPreview(offer->bgData);
  if (!offer->bgData.isLocal) loadImageHelper->LoadImageAction(sBg, offer->bgData.sUrl);
  SendCommand<spider::PauseCorePlayTimerCommand>();
}

void RewardBgEventPanel::OnClickBtn(int type) {
  if (type == kWatchAd) {
    const int id = Data<RewardBgEventPanelData>()->bgData.id;
    // The id is copied, because the panel and its data may be gone when the callback runs.
    SendCommand<TryShowRewardAdCommand>(ENUM_AD_LOCATION::FlyBeeUnlockThemeBgReward,
                                        [id] { ShowEnd(id); });
  }
  CloseSelf();
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void RewardBgEventPanel::ShowEnd(int backgroundId) {
  // The unlock comes before the choice, and MainBgUpdate last, since its handler draws what the
  // model then holds as chosen.
  SendCommand<UnlockAdRewardBgCommand>(backgroundId);
  SendCommand<ChangeMainBgCommand>(backgroundId);
  SendEvent<MainBgUpdate>();
  // The table keeps the journey's photo.
  if (GetModel<spider::SpiderGameModel>()->IsPushMapLevel())
    SendCommand<ShowCommonTipCommand>("already_set_classic_bg");
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void RewardBgEventPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("sBg", sBg);
  fields("loadImageHelper", loadImageHelper);
  fields.Action("OnClickBtn", this, &RewardBgEventPanel::OnClickBtn);
}

REGISTER_COMPONENT(RewardBgEventPanel);

}  // namespace vorqa::themes
