#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/ads/sdk/mobile_ads.h"

namespace vorqa::services {

/// The card of a full-screen placeholder ad. It covers the paused game, so it keeps to real time
/// and uses neither routines nor tweens.
class PlaceholderAd final : public Behaviour {
 public:
  AdListener listener;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void ShowCountdown();
  void OnClickClose();

  /// How long it has to be watched for its reward; 0 when it has none.
  float rewardSeconds_ = 0;
  Ref<Node> whileWaiting_, whenEarned_;
  Ref<Label> countdown_;
  Ref<Slider> progress_;

  double lastTime_ = 0;
  double watched_ = 0;
};

}  // namespace vorqa::services
