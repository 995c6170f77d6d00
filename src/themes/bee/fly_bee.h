#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"
#include "shell/events/theme_events.h"
#include "table/touch/touch_target.h"

namespace vorqa::themes {

/// The bee that now and then crosses the table during a game. Touching it offers a locked
/// background for a rewarded ad, until one has been taken in this deal.
class FlyBee final : public Behaviour, public table::ICanTouch, IController {
 public:
  void OnTouchStart() override {}
  void OnTouchEnd() override { OnClickFlyAd(); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  template <class... Events>
  void On(void (FlyBee::*handler)());

  void OnEnterGameEvent();
  void OnRecoverCards();
  void ResetState();
  void OnGameVictory() { StopFly(); }
  void OnUnlockAdRewardThemeBgEvent(const shell::UnlockAdRewardThemeBgEvent& event);
  void OnResDownloadEndEvent(const shell::ResDownloadEndEvent& event) { DownloadEnd(event.url); }
  void OnClickFlyAd();

  void SetCurWaitUnlockThemeBg();
  void StartLoadTargetBg();
  void DownloadEnd(const std::string& url);

  void Wait();
  Routine DelayFlyAd();
  void Cross();
  void StopFly();

  // Active only during a crossing, so that a table at rest has nothing to redraw.
  Ref<Animator> figure_;

  std::optional<shell::ThemeBgConfig> curBgData;  // the offer; it outlasts a deal
  bool isBgLoaded = false;
  bool inFlyState = false;  // waiting or flying
  bool isGo = true;         // the next crossing is from right to left
  RoutineHandle wait_;

  // World units
  float screenHalfWidth = 0;
  float rightPos = 0;
  float posY = 0;
};

}  // namespace vorqa::themes
