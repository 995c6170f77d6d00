#pragma once

#include <optional>
#include <string>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/sdk/mobile_services.h"

namespace vorqa::services {

/// The bridge to analytics, crash reports and push messaging. What those raise on their own threads
/// is handled on the main thread, in the next frame.
class CloudServicesSDK final : public Singleton<CloudServicesSDK>,
                               private ICanGetModel,
                               private ICanSendEvent {
 public:
  void InitCloudSdk();
  /// A report that comes before the services are ready is dropped.
  void CloudReport(const std::string& eventType, const std::string& parsemKey,
                   const std::string& parsemValue) const;

  // Each reports what waits in UserModel for the login, if anything does, and clears it.
  static void ReportPendingToken();
  static void ReportPendingMessage();

 private:
  void OnDependenciesChecked(const std::optional<std::string>& obstacle);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  ICloudService* app_ = nullptr;  // set once the services are ready
};

}  // namespace vorqa::services
