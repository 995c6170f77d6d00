/*
 * Stands in for the mobile services by writing requests as lines of text to one shared signal.
 * MobileServices starts out pointing at these objects, so callers use the same interfaces with or
 * without a port. The dependency check and the social initialisation run their callbacks before
 * they return, while starting the cloud service only stores its handlers for the Raise methods to
 * call.
 */
#include "services/sdk/local_services.h"

#include <fmt/format.h>

namespace vorqa::services {

// These pointers own nothing: the objects stay members of LocalServices, which must outlive their
// use here. A port can overwrite a pointer without freeing what it replaces.
MobileServices::MobileServices()
    : attribution(&GetLocalServices().attribution),
      tracking(&GetLocalServices().tracking),
      cloud(&GetLocalServices().cloud),
      social(&GetLocalServices().social),
      ads(&GetLocalServices().ads) {}

MobileServices& GetMobileServices() { return Service<MobileServices>(); }

void LocalAttributionService::Init(const std::string& devKey, const std::string&,
                                   ConversionListener) {
  // The listener is dropped, so it is never called from here.
  onCall_("attribution init " + devKey);
}

void LocalAttributionService::SetAndroidId(const std::string& id) {
  onCall_("attribution id " + id);
}

void LocalAttributionService::Start() { onCall_("attribution start"); }

void LocalAttributionService::StartAdRevenue(bool) { onCall_("attribution start revenue"); }

void LocalAttributionService::SendEvent(const std::string& name, const std::string& key,
                                        const std::string& value) {
  onCall_(fmt::format("attribution event {} {}={}", name, key, value));
}

void LocalAttributionService::LogAdRevenue(const std::string& network, double revenue,
                                           const std::string& currency) {
  onCall_(fmt::format("attribution revenue {} {} {}", network, revenue, currency));
}

void LocalTrackingService::Start(const std::string& appToken, const std::string& customId) {
  onCall_(fmt::format("tracking start {} customid={}", appToken, customId));
}

void LocalTrackingService::SetPushToken(const std::string& token) {
  onCall_("tracking push token " + token);
}

void LocalTrackingService::TrackEvent(const std::string& token) {
  onCall_("tracking event " + token);
}

void LocalTrackingService::TrackAdRevenue(const AdRevenue& earned) {
  onCall_(fmt::format("tracking revenue {} {} {} {} {}", earned.network, earned.revenue,
                      earned.currency, earned.adUnit, earned.placement));
}

void LocalCloudService::CheckAndFixDependencies(OnChecked done) {
  onCall_("cloud check");
  // Passes on the obstacle as it is set at this moment, so it has to be set before the check; an
  // empty one lets the caller go on to Start.
  done(obstacle);
}

void LocalCloudService::Start(OnToken onToken, OnMessage onMessage) {
  // Until these lines run, the handlers are empty functions and a raised token or message has no
  // effect. They are stored before the call is announced, so a listener on the signal can already
  // raise one.
  onToken_ = std::move(onToken);
  onMessage_ = std::move(onMessage);
  onCall_("cloud start");
}

void LocalCloudService::LogEvent(const std::string& name, const std::string& key,
                                 const std::string& value) {
  onCall_(fmt::format("cloud event {} {}={}", name, key, value));
}

void LocalSocialService::Init(const std::string& appId, std::function<void()> done) {
  onCall_("social init " + appId);
  // Set before the callback runs, so code called from it already sees the service as initialised.
  initialized_ = true;
  done();
}

void LocalSocialService::ActivateApp() { onCall_("social activate"); }

}  // namespace vorqa::services
