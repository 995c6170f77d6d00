/*
 * Brings up the cloud service and moves its callbacks onto the main thread. Initialising asks for
 * a dependency check; if that finds no obstacle, the service is stored and started, and tokens and
 * messages then arrive by the same mailbox route. Both are put into UserModel and reported at once
 * when a user is logged in, otherwise they wait there for a later call of the pending-report
 * methods.
 */
#include "services/sdk/cloud_services_sdk.h"

#include "engine/core/log.h"
#include "framework/util/ordered_map.h"
#include "services/platform/platform.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"

namespace vorqa::services {

using shell::UserModel;

namespace {

/// Marks the messages with which the attribution service probes for uninstalls.
constexpr char kUninstallProbeKey[] = "af-uinstall-tracking";

/// A callback for any thread that runs the method on the main one, unless the game has ended.
template <class Value>
auto OnMainThread(CloudServicesSDK* self, void (CloudServicesSDK::*method)(const Value&)) {
  // The mailbox is fetched here, by the caller of OnMainThread, so the callback need not ask for
  // the current runtime on a foreign thread. The value is copied into the posted task because the
  // reference may be gone when the task runs.
  return [self, method, mailbox = Runtime::Current().mailbox()](const Value& value) {
    mailbox.Post([self, method, value] { (self->*method)(value); });
  };
}

}  // namespace

void CloudServicesSDK::InitCloudSdk() {
  // A failed check leaves app_ null, so a later call repeats the check.
  if (app_) return;
  LogInfo("Starting the cloud services");
  GetMobileServices().cloud->CheckAndFixDependencies(
      OnMainThread(this, &CloudServicesSDK::OnDependenciesChecked));
}

void CloudServicesSDK::OnDependenciesChecked(const std::optional<std::string>& obstacle) {
  if (obstacle) return LogError("The cloud services are not available: {}", *obstacle);
  app_ = GetMobileServices().cloud;
  app_->Start(OnMainThread(this, &CloudServicesSDK::OnTokenReceived),
              OnMainThread(this, &CloudServicesSDK::OnMessageReceived));
}

void CloudServicesSDK::CloudReport(const std::string& eventType, const std::string& parsemKey,
                                   const std::string& parsemValue) const {
  if (!app_) return LogInfo("The analytics service is not ready for {}", eventType);
  LogInfo("Analytics: {}, {}, {}", eventType, parsemKey, parsemValue);
  app_->LogEvent(eventType, parsemKey, parsemValue);
}

void CloudServicesSDK::OnTokenReceived(const std::string& token) {
  LogInfo("Received a push token");
  UserModel& user = *GetModel<UserModel>();
  // Stored even when it can be reported at once, because ReportPendingToken takes the token from
  // the model.
  user.MessagingToken = token;
  GetMobileServices().tracking->SetPushToken(token);
  if (user.IsUserLogin()) ReportPendingToken();
}

void CloudServicesSDK::OnMessageReceived(const PushMessage& message) {
  if (!message.from.empty()) {
    LogInfo("Received a push message with {} data pairs from {}", message.data.size(),
            message.from);
  }
  if (message.data.empty()) return;

  OrderedMap<std::string, std::string> data;
  for (const auto& [key, value] : message.data) {
    // Pairs without a key or a value are dropped, and the first value of a repeated key wins: a=1
    // followed by a=2 leaves a=1.
    if (!key || !value || data.contains(*key)) continue;
    data[*key] = *value;
    LogInfo("Push data: {} = {}", *key, *value);
  }
  // Looks at the raw pairs rather than the filtered map, so a probe key that came without a value
  // still counts. A probe must neither replace the waiting message data nor be reported.
  const auto isProbe = [](const auto& pair) { return pair.first == kUninstallProbeKey; };
  if (std::ranges::any_of(message.data, isProbe)) return;

  UserModel& user = *GetModel<UserModel>();
  user.MessagingNotifyData = JsonUtils::ToJson(data);
  if (user.IsUserLogin()) ReportPendingMessage();
}

void CloudServicesSDK::ReportPendingToken() {
  // The token leaves the model before the event is sent, so a second call finds it empty and sends
  // nothing.
  const std::string token = std::exchange(GetModel<UserModel>()->MessagingToken, {});
  if (!token.empty()) SendEvent(shell::WebReportMessagingTokenEvent{token});
}

void CloudServicesSDK::ReportPendingMessage() {
  const std::string json = std::exchange(GetModel<UserModel>()->MessagingNotifyData, {});
  if (json.empty()) return;
  Platform::Instance().OnReportEvent(ReportEvent::MessagingNotify, ReportKey::json, json);
}

}  // namespace vorqa::services
