/*
 * Runs a placeholder ad's countdown in real time and tells the listener when the reward is earned
 * and when the card closes. The listener has to be set before the first Update.
 */
#include "services/ads/local/placeholder_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/service.h"
#include "engine/template/fields.h"
#include "framework/localization/localization.h"

namespace vorqa::services {

REGISTER_COMPONENT(PlaceholderAd);

void PlaceholderAd::Describe(Fields& fields) {
  fields("rewardSeconds", rewardSeconds_);
  fields("whileWaiting", whileWaiting_);
  fields("whenEarned", whenEarned_);
  fields("countdown", countdown_);
  fields("progress", progress_);
  fields.Action("OnClickClose", this, &PlaceholderAd::OnClickClose);
}

void PlaceholderAd::Awake() {
  lastTime_ = GetClock().RealTime();
  // Without a reward there is no countdown, and ShowCountdown would divide by zero.
  if (rewardSeconds_ > 0) ShowCountdown();
}

void PlaceholderAd::Update() {
  // Time in the background is not time watched.
  const double now = GetClock().RealTime();
  const double passed = std::min<double>(now - std::exchange(lastTime_, now), Clock::kLongestFrame);
  if (watched_ < rewardSeconds_) {
    watched_ += passed;
    ShowCountdown();
    // Sent once, as watched_ never falls and this branch is not entered again after it reaches
    // rewardSeconds_.
    if (watched_ >= rewardSeconds_) listener({AdNotice::Kind::EarnedReward});
  }
  if (Service<Input>().WasPressed(Key::Back)) OnClickClose();
}

void PlaceholderAd::ShowCountdown() {
  const double left = rewardSeconds_ - watched_;
  whileWaiting_->SetActive(left > 0);
  whenEarned_->SetActive(left <= 0);
  progress_->SetValue(static_cast<float>(watched_ / rewardSeconds_));
  // Rounds up, so 0 appears only when the wait is over: with 3.2 of 5 seconds watched, 1.8 are
  // left and it shows 2.
  countdown_->text = Localization::Format("ad_reward_countdown", static_cast<int>(std::ceil(left)));
}

void PlaceholderAd::OnClickClose() {
  listener({AdNotice::Kind::Closed});
  node()->Destroy();
}

}  // namespace vorqa::services
