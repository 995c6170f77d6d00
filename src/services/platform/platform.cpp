/*
 * Passes calls on to the device and the outside services, holding no state of its own. Analytics
 * reports all run through SendReport, which raises an event for the back end and calls the cloud
 * service. Attribution events take a separate path to two services, one by name and one by token.
 * The test groups are computed from the device id alone, so the same id gets the same plans each
 * time.
 */
#include "services/platform/platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/deployment.h"
#include "engine/device/device.h"
#include "framework/util/enum_name.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/cloud_services_sdk.h"
#include "services/sdk/mobile_services.h"
#include "services/sdk/social_sdk.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {

namespace {

/// What the login tells the back end of the device.
struct DeviceInfo : DeviceFacts {
  // Only these members go into the JSON; others of DeviceFacts, such as platform and
  // systemVersion, stay out.
  JSON_RECORD(operatingSystem, processorType, processorFrequency, processorCount, systemMemorySize,
              deviceName, deviceModel, graphicsMemorySize);
};

std::string KeyText(ReportKey key) {
  return key == ReportKey::unkown ? "" : std::string(EnumName(key));
}

// `fromEnd` counts from 1, the last character. For the id "ab", 1 picks 'b' with code 98, which is
// even and gives plan A, while 2 picks 'a' with code 97 and gives plan B.
DevicePlan PlanByCharacter(std::string_view deviceId, std::size_t fromEnd) {
  // Also keeps the unsigned subtraction below from wrapping around on a short or empty id.
  if (deviceId.size() < fromEnd) return DevicePlan::planA;
  const unsigned char character = deviceId[deviceId.size() - fromEnd];
  // A byte beyond ASCII counts as '?', whose code 63 is odd, so it gives plan B.
  const int code = character > 0x7f ? '?' : character;
  return code % 2 == 1 ? DevicePlan::planB : DevicePlan::planA;
}

std::string GetAttributionCode(std::string_view name) {
  const std::string token = shell::AttributionTokenMap::GetCodeByEevnt(name);
  if (token.empty()) LogError("The attribution event {} has no token", name);
  return token;
}

}  // namespace

// UserModel must already hold the device id, as tracking starts with it.
void Platform::InitAllSdk() const {
  GetMobileServices().tracking->Start(GetDeployment().Text("attributionAppToken"),
                                      GetModel<shell::UserModel>()->DeviceId);
  AttributionSDK::Instance().AttributionInit();
  CloudServicesSDK::Instance().InitCloudSdk();
  SocialSDK::Init();
}

void Platform::GetAdId(std::function<void(const std::string& id)> call) const {
  GetMobileServices().tracking->GetAdvertisingId(std::move(call));
}

std::string Platform::GetAttributionId() const {
  return GetMobileServices().tracking->GetAttributionId();
}

void Platform::OnReportEvent(ReportEvent eventType, ReportKey parsemKey,
                             const std::string& parsemValue, const std::string& extra1,
                             const std::string& extra2, const std::string& extra3) const {
  // Reports of a whole record go straight to SendReport and so do not pass this log line.
  LogInfo("KQ Report: {}, {}, {}", EnumName(eventType), KeyText(parsemKey), parsemValue);
  SendReport(eventType, parsemKey, parsemValue, extra1, extra2, extra3);
}

void Platform::SendReport(ReportEvent eventType, ReportKey key, const std::string& value,
                          const std::string& extra1, const std::string& extra2,
                          const std::string& extra3) const {
  // The texts sent are the enumerators' names, so renaming an enumerator changes what the services
  // receive.
  const shell::WebPostReportEvent report{
      std::string(EnumName(eventType)), KeyText(key), value, extra1, extra2, extra3};
  SendEvent(report);
  CloudServicesSDK::Instance().CloudReport(report.eventType, report.key, value);
}

void Platform::OnAttributionEvent(AttributionEvent eventType) const {
  const std::string name(EnumName(eventType));
  LogInfo("Attribution event: {}", name);
  AttributionSDK::Instance().AttributionReportEvent(name);
  GetMobileServices().tracking->TrackEvent(GetAttributionCode(name));
}

void Platform::ReportMilestone(std::span<const Milestone> milestones, int count) const {
  // Compares for equality: with milestones at 5 and 10, a count of 7 reports nothing. Nothing is
  // remembered, so passing 5 twice reports it twice.
  const auto reached = std::ranges::find(milestones, count, &Milestone::count);
  if (reached != milestones.end()) OnAttributionEvent(reached->event);
}

std::string Platform::DeviceId() const { return GetDevice().UniqueId(); }

DevicePlan Platform::GetDevicePlan(std::string_view deviceId) {
  return PlanByCharacter(deviceId, 1);
}

DevicePlan Platform::GetDevicePlan2(std::string_view deviceId) {
  return PlanByCharacter(deviceId, 2);
}

std::string Platform::GetSaveDeviceInfoJson() const {
  return JsonUtils::ToJson(DeviceInfo{GetDevice().Facts()});
}

int Platform::GetDeviceSystemVersion() const { return GetDevice().Facts().systemVersion; }

std::string Platform::GetSystemLanguageName() const { return GetDevice().SystemLanguage(); }

float Platform::GetSafeAreaMaxY() const {
  float inset = GetDevice().safeAreaTopInset;
  // A device may have a notch and yet give no inset, and then the configured height stands in.
  if (inset <= 0 && IsNotchInScreen()) inset = shell::AppConfig::SafeHeight;
  // Only the part beyond LeastTopHeight counts. Were that 30, an inset of 80 would give 50, and
  // one of 20 would give 0 instead of a negative shift.
  return std::max(0.f, inset - shell::AppConfig::LeastTopHeight);
}

bool Platform::IsNotchInScreen() const { return GetDevice().hasNotch; }

void Platform::MoveTaskToBack() const { GetDevice().MoveToBackground(); }

void Platform::OpenAppStore(const std::string& appId) const {
  GetDevice().OpenUrl("market://details?id=" + appId);
}

}  // namespace vorqa::services
