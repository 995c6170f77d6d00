#pragma once

#include <functional>
#include <utility>

#include "framework/core/roles.h"
#include "services/ads/ad_sdk_def.h"

namespace vorqa::services {

/// Asks for a rewarded ad, whatever the ads setting says; without one it shows a tip.
class TryShowRewardAdCommand final : public AbstractCommand {
 public:
  TryShowRewardAdCommand(ENUM_AD_LOCATION location, std::function<void()> onReward)
      : adLocation(location), endCall(std::move(onReward)) {}

  ENUM_AD_LOCATION adLocation;
  /// Runs only when the reward is earned. The panel that asked may be gone by then, so it captures
  /// values or a Ref.
  std::function<void()> endCall;

 private:
  void HandleModelData() override;
};

/// Asks for an interstitial; when the rules allow none, or none is loaded, nothing happens.
class TryShowInterstitialAdCommand final : public AbstractCommand {
 public:
  explicit TryShowInterstitialAdCommand(ENUM_AD_LOCATION location,
                                        std::function<void()> onClose = nullptr)
      : adLocation(location), endCall(std::move(onClose)) {}

  ENUM_AD_LOCATION adLocation;
  /// Runs only when an ad was shown and has closed.
  std::function<void()> endCall;

 private:
  void HandleModelData() override;
};

/// Whether the player has ads switched on.
class CheckAdsTurnState final : public AbstractQuery<bool> {
  bool OnDo() override;
};

/// Whether ads are on and a new player's free deals are over.
class CheckPlayBannerAds final : public AbstractQuery<bool> {
  bool OnDo() override;
};

/// As CheckPlayBannerAds, and this launch's free deals are over too.
class CheckCanShowInterstitialAd final : public AbstractQuery<bool> {
  bool OnDo() override;
};

}  // namespace vorqa::services
