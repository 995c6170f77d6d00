#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/runtime/service.h"
#include "services/ads/local/local_ads.h"
#include "services/sdk/mobile_services.h"

// The mobile services on a machine that has none. They send nothing anywhere.
namespace vorqa::services {

/// Told what a real service would have been asked, as "attribution event Level2 UNKNOW=UNKNOW".
using ServiceCalls = Signal<const std::string&>;

/// Attributes no install, so it never has conversion data.
class LocalAttributionService final : public IAttributionService {
 public:
  explicit LocalAttributionService(ServiceCalls& onCall) : onCall_(onCall) {}

  void SetDebug(bool) override {}
  void Init(const std::string& devKey, const std::string& appId, ConversionListener) override;
  void SetAndroidId(const std::string& id) override;
  void Start() override;
  void StartAdRevenue(bool debug) override;
  void SendEvent(const std::string& name, const std::string& key,
                 const std::string& value) override;
  void LogAdRevenue(const std::string& network, double revenue,
                    const std::string& currency) override;

 private:
  ServiceCalls& onCall_;
};

/// Has neither of its ids unless it is given them.
class LocalTrackingService final : public ITrackingService {
 public:
  explicit LocalTrackingService(ServiceCalls& onCall) : onCall_(onCall) {}

  void Start(const std::string& appToken, const std::string& customId) override;
  void GetAdvertisingId(std::function<void(const std::string&)> call) override { call(adId); }
  std::string GetAttributionId() override { return attributionId; }
  void SetPushToken(const std::string& token) override;
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenue& earned) override;

  std::string adId;
  std::string attributionId;

 private:
  ServiceCalls& onCall_;
};

/// Receives only the tokens and messages that are raised on it.
class LocalCloudService final : public ICloudService {
 public:
  explicit LocalCloudService(ServiceCalls& onCall) : onCall_(onCall) {}

  void CheckAndFixDependencies(OnChecked done) override;
  void Start(OnToken onToken, OnMessage onMessage) override;
  void LogEvent(const std::string& name, const std::string& key, const std::string& value) override;

  // Once it has been started, any thread may call these.
  void RaiseToken(const std::string& token) const { onToken_(token); }
  void RaiseMessage(const PushMessage& message) const { onMessage_(message); }

  /// What the dependency check finds.
  std::optional<std::string> obstacle;

 private:
  ServiceCalls& onCall_;
  OnToken onToken_ = [](const std::string&) {};
  OnMessage onMessage_ = [](const PushMessage&) {};
};

/// Is ready as soon as it is initialised.
class LocalSocialService final : public ISocialService {
 public:
  explicit LocalSocialService(ServiceCalls& onCall) : onCall_(onCall) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(const std::string& appId, std::function<void()> done) override;
  void ActivateApp() override;

 private:
  ServiceCalls& onCall_;
  bool initialized_ = false;
};

/// One of each.
struct LocalServices {
  ServiceCalls onCall;
  LocalAttributionService attribution{onCall};
  LocalTrackingService tracking{onCall};
  LocalCloudService cloud{onCall};
  LocalSocialService social{onCall};
  LocalAds ads;
};

inline LocalServices& GetLocalServices() { return Service<LocalServices>(); }

}  // namespace vorqa::services
