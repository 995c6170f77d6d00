#pragma once

#include "framework/core/singleton.h"

namespace vorqa::services {

/// Tells the social service that the app was opened, at start-up and on every return to it.
class SocialSDK final : public BehaviourSingleton<SocialSDK> {
 public:
  static void Init();

 private:
  void OnApplicationPause(bool paused) override;
  void ActivateApp();
};

}  // namespace vorqa::services
