/*
 * Runs the bee's cycle: a wait of 90 seconds, a crossing, then the next wait. Game events start it
 * through OnEnterGameEvent and end it through StopFly, which resets wait, tween and position
 * together. The offer in curBgData is kept until it is unlocked or cards are recovered; its
 * download runs beside the cycle, and no crossing starts before isBgLoaded is set. Unlocking the
 * offer sets AlreadyGetFlyBeeReward, which holds the cycle back until ResetState clears it.
 */
#include "themes/bee/fly_bee.h"

#include "engine/draw/camera.h"
#include "engine/runtime/random.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/ui/ui_kit.h"
#include "services/ads/ad_commands.h"
#include "services/images/load_image_mgr.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/panel_res.h"
#include "shell/timers/timer_mgr.h"
#include "spider/events.h"
#include "spider/model/spider_game_model.h"
#include "themes/bee/reward_bg_event_panel.h"
#include "themes/catalogue/theme_assets.h"

namespace vorqa::themes {

using namespace shell;
using services::LoadImageMgr;
using spider::SpiderGameModel;

namespace {

/// Seconds before each crossing.
constexpr float flyAdShowCd = 90;
/// Seconds for crossing a screen of the standard width.
constexpr float standardFlyTime = 14;
constexpr float kStandardHalfWidth = 3.6f;
/// How far beyond the screen's edge a crossing starts and ends.
constexpr float kOffScreen = 1.5f;
/// The flight's height, in half screens above the middle.
constexpr float kHeight = -0.3f;

bool IsClockRunning() {
  const auto clock = TimerMgr::Instance().GetTimer(TimerType::CorePlayTimer);
  return clock && clock->IsTimerRunning();
}

}  // namespace

template <class... Events>
void FlyBee::On(void (FlyBee::*handler)()) {
  (RegisterEvent<Events>(this, [this, handler](const Events&) { (this->*handler)(); }), ...);
}

void FlyBee::Start() {
  const Vec3 bottomLeft = Camera::Main()->ScreenToWorld({0, 0});
  // Taking -x as half the width relies on a camera centred on the world's origin. With the corner
  // at (-3.6, -6.4), rightPos becomes 5.1 and posY -1.92; StopFly needs both to park the bee.
  screenHalfWidth = -bottomLeft.x;
  rightPos = screenHalfWidth + kOffScreen;
  posY = kHeight * -bottomLeft.y;
  StopFly();

  On<GameTimerStartEvent>(&FlyBee::OnEnterGameEvent);
  On<spider::RecoverCardsEvent>(&FlyBee::OnRecoverCards);
  On<NewDealGameEvent, RandomGameEvent, RestartGameEvent, StartDealEvent>(&FlyBee::ResetState);
  On<GameVictoryEvent, AutoCollectionEvent>(&FlyBee::OnGameVictory);
  RegisterEvent<&FlyBee::OnUnlockAdRewardThemeBgEvent>(this);
  RegisterEvent<&FlyBee::OnResDownloadEndEvent>(this);
}

void FlyBee::OnEnterGameEvent() {
  const bool isTaken = GetModel<SpiderGameModel>()->AlreadyGetFlyBeeReward.Value();
  // While inFlyState is set, a repeated timer start does not begin the 90 seconds anew.
  if (inFlyState || isTaken || !IsClockRunning()) return;
  if (!curBgData) {
    SetCurWaitUnlockThemeBg();
    StartLoadTargetBg();
  }
  StopFly();
  Wait();
}

void FlyBee::OnRecoverCards() {
  // The table may have heard first and started its clock, and with it a cycle for the old offer.
  curBgData.reset();
  StopFly();
  // If the clock is not running yet, this picks nothing, and GameTimerStartEvent starts the cycle
  // later.
  OnEnterGameEvent();
}

void FlyBee::ResetState() {
  GetModel<SpiderGameModel>()->AlreadyGetFlyBeeReward.SetValue(false);
  StopFly();
}

void FlyBee::OnUnlockAdRewardThemeBgEvent(const UnlockAdRewardThemeBgEvent& event) {
  if (!curBgData || curBgData->id != event.unlockBgId) return;
  StopFly();
  curBgData.reset();
  GetModel<SpiderGameModel>()->AlreadyGetFlyBeeReward.SetValue(true);
}

void FlyBee::OnClickFlyAd() {
  if (!curBgData) return;
  UIKit::OpenPanel(PanelRes::REWARD_BG_EVENT_PANEL,
                   {.uiData = RewardBgEventPanelData{.bgData = *curBgData}});
}

void FlyBee::SetCurWaitUnlockThemeBg() {
  std::vector<ThemeBgConfig> locked;
  for (const auto& [key, background] : GetModel<HallModel>()->ThemeBgCfg) {
    if (background.isAdRewardOnly && !GetModel<UserModel>()->IsAdRewardBgUnlock(background.id)) {
      locked.push_back(background);
    }
  }
  // One beauty among the locked backgrounds is enough to rule out the others; without one, the
  // draw is from all of them.
  if (std::ranges::any_of(locked, &ThemeBgConfig::isBeauty)) {
    std::erase_if(locked, [](const ThemeBgConfig& background) { return !background.isBeauty; });
  }
  if (!locked.empty()) curBgData = locked[GetRandom().Int(0, std::ssize(locked))];
}

void FlyBee::StartLoadTargetBg() {
  isBgLoaded = curBgData && IsAvailable(*curBgData);
  if (!curBgData || isBgLoaded) return;
  const std::string& url = curBgData->url;
  // The url is copied into the callback because curBgData may hold another offer, or none, when
  // the download ends; DownloadEnd compares the two. StopFly does not cancel the download.
  const auto loaded = [this, url](const auto&) { DownloadEnd(url); };
  LoadImageMgr& cache = LoadImageMgr::Instance();
  StartRoutine(curBgData->isAb ? cache.LoadBundle(url, loaded) : cache.LoadImage(url, loaded));
}

void FlyBee::DownloadEnd(const std::string& url) {
  if (!curBgData || curBgData->url != url) return;
  isBgLoaded = true;
  // StopFly must come first: it clears inFlyState, and while that is set OnEnterGameEvent returns
  // at once. The 90 seconds then start again.
  StopFly();
  OnEnterGameEvent();
}

void FlyBee::Wait() { wait_ = StartRoutine(DelayFlyAd()); }

Routine FlyBee::DelayFlyAd() {
  // If the background is still not loaded after 90 seconds, another full round is waited, with the
  // ad check made again.
  do {
    if (!SendQuery<services::CheckAdsTurnState>()) co_return;
    inFlyState = true;
    co_await Seconds(flyAdShowCd);
  } while (!isBgLoaded);
  Cross();
}

void FlyBee::Cross() {
  figure_->node()->SetActive(true);
  figure_->Play(isGo ? "loop" : "loop_r");
  const float from = isGo ? rightPos : -rightPos;
  isGo = !isGo;
  node()->SetLocalPosition({from, posY, 0});
  // The time grows with the screen's width, which keeps the speed about the same: a half width of
  // 4.5 takes 4.5 / 3.6 * 14 = 17.5 seconds.
  tween::LocalMoveX(node(), -from, screenHalfWidth / kStandardHalfWidth * standardFlyTime)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        figure_->node()->SetActive(false);
        Wait();
      });
}

void FlyBee::StopFly() {
  isGo = true;
  inFlyState = false;
  KillTweens(node());
  wait_.Stop();
  figure_->node()->SetActive(false);
  node()->SetLocalPosition({rightPos, posY, 0});
}

void FlyBee::Describe(Fields& fields) { fields("figure", figure_); }

REGISTER_COMPONENT(FlyBee);

}  // namespace vorqa::themes
