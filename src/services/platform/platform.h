#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "framework/json/json_utils.h"
#include "services/platform/report_events.h"

namespace vorqa::services {

/// A test group of devices.
enum class DevicePlan { unKown, planA, planB };

/// The game's one door to the device and to the outside services. No report fails towards its
/// caller.
class Platform final : public Singleton<Platform>, private ICanGetModel, private ICanSendEvent {
 public:
  // The services

  /// Starts them all; once, at start-up.
  void InitAllSdk() const;
  /// Asks for the advertising id. `call` may run on a thread of the service.
  void GetAdId(std::function<void(const std::string& id)> call) const;
  /// The second attribution service's own id for this device; empty until it has one.
  std::string GetAttributionId() const;

  // Reports

  /// Reports an analytics event to the back end and, without the extras, to the analytics service.
  void OnReportEvent(ReportEvent eventType, ReportKey parsemKey, const std::string& parsemValue,
                     const std::string& extra1 = {}, const std::string& extra2 = {},
                     const std::string& extra3 = {}) const;
  /// Reports a record as JSON under the key `json`.
  template <class T>
  void OnReportEvent(ReportEvent eventType, const T& data) const {
    SendReport(eventType, ReportKey::json, JsonUtils::ToJson(data));
  }

  /// Tells both attribution services of a milestone.
  void OnAttributionEvent(AttributionEvent eventType) const;
  /// Reports the one among `milestones` that is reached at exactly `count`, if any.
  void ReportMilestone(std::span<const Milestone> milestones, int count) const;

  // The device

  /// For the first launch; UserModel keeps the id from then on.
  std::string DeviceId() const;
  /// Plan B when the id's last character has an odd code.
  static DevicePlan GetDevicePlan(std::string_view deviceId);
  /// The same by its second-to-last character.
  static DevicePlan GetDevicePlan2(std::string_view deviceId);
  /// The description of the device that goes with the login.
  std::string GetSaveDeviceInfoJson() const;
  int GetDeviceSystemVersion() const;
  /// A code such as "de".
  std::string GetSystemLanguageName() const;

  /// The pixels that a layout has to move down to clear the screen's top inset.
  float GetSafeAreaMaxY() const;
  bool IsNotchInScreen() const;
  void MoveTaskToBack() const;
  void OpenAppStore(const std::string& appId) const;

 private:
  void SendReport(ReportEvent eventType, ReportKey key, const std::string& value,
                  const std::string& extra1 = {}, const std::string& extra2 = {},
                  const std::string& extra3 = {}) const;
};

}  // namespace vorqa::services
