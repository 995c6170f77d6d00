#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_sdk_def.h"

namespace vorqa::services {

/// Why an ad did not load or show.
struct AdError {
  int code = 0;
  std::string message;
};

/// What one showing of an ad has earned.
struct AdValue {
  std::int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currencyCode;
  std::string precision;
  std::string network;  ///< The mediation adapter that served the ad; empty when unknown.
};

/// Something that has happened to an ad.
struct AdNotice {
  enum class Kind { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed, Paid };

  Kind kind;
  AdError error;  ///< For the two failures.
  AdValue value;  ///< For Paid.
};

/// May be called on any thread, also after its ad is gone.
using AdListener = std::function<void(const AdNotice&)>;

/// One ad of the mobile ads service, which is destroyed with this object. A full-screen ad shows
/// once, and pauses the game meanwhile. A banner spans the bottom of the screen, and shows by
/// itself when it has loaded unless it was hidden.
class IMobileAd {
 public:
  virtual ~IMobileAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// What the game asks of a mobile ads service.
class IMobileAds {
 public:
  virtual ~IMobileAds() = default;

  virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
  /// `done` may run on any thread.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::unique_ptr<IMobileAd> CreateAd(ENUM_AD_TYPE type, const std::string& unitId,
                                              AdListener listener) = 0;
};

}  // namespace vorqa::services
