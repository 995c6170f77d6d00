#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/sdk/mobile_ads.h"

namespace vorqa::services {

/// The ads service on a machine that has none. Its ads are placeholders that really show, and it
/// sends nothing anywhere.
class LocalAds final : public IMobileAds {
 public:
  void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds = ids; }
  void Initialize(std::function<void()> done) override { done(); }
  std::unique_ptr<IMobileAd> CreateAd(ENUM_AD_TYPE type, const std::string& unitId,
                                      AdListener listener) override;

  /// The listener of the type's latest ad, for raising what a placeholder never does, such as a
  /// paid event. Any thread may call the copy.
  AdListener ListenerOf(ENUM_AD_TYPE type) const { return listeners_.at(type); }

  // While one of these is set, every load or show fails with it.
  std::optional<AdError> loadFailure;
  std::optional<AdError> showFailure;
  std::vector<std::string> testDeviceIds;

 private:
  std::map<ENUM_AD_TYPE, AdListener> listeners_;
};

}  // namespace vorqa::services
