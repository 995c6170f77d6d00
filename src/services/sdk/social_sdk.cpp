/*
 * Routes both start-up and the return from a pause through ActivateApp, which initialises the
 * social service first when that has not happened yet.
 */
#include "services/sdk/social_sdk.h"

#include "engine/core/log.h"
#include "engine/device/deployment.h"
#include "services/sdk/mobile_services.h"

namespace vorqa::services {
namespace {

std::string AppId() { return GetDeployment().Text("socialAppId"); }

}  // namespace

void SocialSDK::Init() {
  LogInfo("Social app id: \"{}\"", AppId());
  Instance().ActivateApp();
}

void SocialSDK::OnApplicationPause(bool paused) {
  if (!paused) ActivateApp();
}

void SocialSDK::ActivateApp() {
  ISocialService* service = GetMobileServices().social;
  if (service->IsInitialized()) return service->ActivateApp();
  // Activation waits in the callback, since the service may become ready only after Init has
  // returned.
  service->Init(AppId(), [service] { service->ActivateApp(); });
}

}  // namespace vorqa::services
