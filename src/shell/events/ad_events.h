#pragma once

namespace vorqa::shell {

// What became of an ad that was asked for.

struct InterstitialAdLoadFailedEvent {};
struct InterstitialAdShowFailedEvent {};
struct WebRewardAdLoadedEvent {};
struct RewardAdShowEvent {};
struct RewardAdShowFailedEvent {};
struct RewardAdCloseEvent {};

}  // namespace vorqa::shell
