#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/fwd.h"

// What the game asks of the mobile services. A port implements these over the real ones and puts
// them into MobileServices before start-up.
namespace vorqa::services {

class IMobileAds;

/// The first attribution service: installs, milestones by name, and ad revenue.
class IAttributionService {
 public:
  /// Told of conversion data and app-open attribution, or their failure, on the main thread.
  using ConversionListener = std::function<void(const std::string& name, const std::string& data)>;

  virtual ~IAttributionService() = default;

  virtual void SetDebug(bool on) = 0;
  virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener) = 0;
  virtual void SetAndroidId(const std::string& id) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue(bool debug) = 0;
  virtual void SendEvent(const std::string& name, const std::string& key,
                         const std::string& value) = 0;
  /// `revenue` is in whole units of the currency.
  virtual void LogAdRevenue(const std::string& network, double revenue,
                            const std::string& currency) = 0;
};

/// What one ad has earned.
struct AdRevenue {
  double revenue = 0;  ///< In whole units of the currency.
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

/// The second attribution service, which knows its events by token.
class ITrackingService {
 public:
  virtual ~ITrackingService() = default;

  /// Starts it for production, logging errors only. `customId` is its session's "customid".
  virtual void Start(const std::string& appToken, const std::string& customId) = 0;
  /// `call` may run on any thread.
  virtual void GetAdvertisingId(std::function<void(const std::string&)> call) = 0;
  /// The service's own id for this device; empty until it has one.
  virtual std::string GetAttributionId() = 0;
  virtual void SetPushToken(const std::string& token) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& earned) = 0;
};

/// A push message. A service may leave out either half of a data pair.
struct PushMessage {
  using Pair = std::pair<std::optional<std::string>, std::optional<std::string>>;

  std::string from;
  std::vector<Pair> data;
};

/// Analytics, crash reports and push messaging. Its callbacks may run on any thread.
class ICloudService {
 public:
  /// Told why the services cannot run on this device, or nothing when they can.
  using OnChecked = std::function<void(const std::optional<std::string>& obstacle)>;
  using OnToken = std::function<void(const std::string& token)>;
  using OnMessage = std::function<void(const PushMessage&)>;

  virtual ~ICloudService() = default;

  virtual void CheckAndFixDependencies(OnChecked done) = 0;
  /// Turns on crash reports, token registration and analytics collection.
  virtual void Start(OnToken onToken, OnMessage onMessage) = 0;
  virtual void LogEvent(const std::string& name, const std::string& key,
                        const std::string& value) = 0;
};

/// The social service, which only counts app openings. Its callbacks run on the main thread.
class ISocialService {
 public:
  virtual ~ISocialService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(const std::string& appId, std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

/// The services in use, which at first are those of LocalServices.
struct MobileServices {
  MobileServices();

  IAttributionService* attribution;
  ITrackingService* tracking;
  ICloudService* cloud;
  ISocialService* social;
  IMobileAds* ads;
};

MobileServices& GetMobileServices();

}  // namespace vorqa::services
