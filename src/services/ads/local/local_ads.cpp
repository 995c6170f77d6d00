#include "services/ads/local/local_ads.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/template/template.h"
#include "services/ads/local/placeholder_ad.h"

namespace vorqa::services {

namespace {

using enum AdNotice::Kind;

constexpr char kBannerPath[] = "ads/prefab_banner_ad.prefab";
constexpr char kInterstitialPath[] = "ads/prefab_interstitial_ad.prefab";
constexpr char kRewardedPath[] = "ads/prefab_rewarded_ad.prefab";

/// What the placeholders share: loading takes no time, and the view ends with the ad.
class LocalAd : public IMobileAd, public Object {
 public:
  LocalAd(const LocalAds& service, const char* viewPath, AdListener listener)
      : service_(service), listener_(std::move(listener)), viewPath_(viewPath) {}
  ~LocalAd() override {
    if (view_) view_->Destroy();
  }

  void Load() override {
    loaded_ = !service_.loadFailure;
    listener_(loaded_ ? AdNotice{Loaded} : AdNotice{FailedToLoad, *service_.loadFailure});
  }
  bool IsLoaded() const override { return loaded_; }

 protected:
  void MakeView() {
    const auto view = LoadResource<Template>(viewPath_);
    if (!view) throw std::runtime_error(std::string("The game's content lacks ") + viewPath_);
    view_ = view->Instantiate();
  }

  const LocalAds& service_;
  AdListener listener_;
  Ref<Node> view_;
  bool loaded_ = false;

 private:
  const char* viewPath_;
};

/// The strip at the bottom of the screen.
class LocalBanner final : public LocalAd {
 public:
  using LocalAd::LocalAd;

  void Load() override {
    LocalAd::Load();
    if (loaded_) MakeView();
  }
  void Show() override {
    if (view_) view_->SetActive(true);
  }
  void Hide() override {
    if (view_) view_->SetActive(false);
  }
};

/// An interstitial or a rewarded ad.
class LocalFullScreenAd final : public LocalAd {
 public:
  using LocalAd::LocalAd;

  /// It opens in the next frame, as a real one does not open within the call either.
  void Show() override {
    loaded_ = false;
    if (service_.showFailure) return listener_({FailedToShow, *service_.showFailure});
    OpenSoon();
  }
  void Hide() override {}

 private:
  void OpenSoon() {
    Runtime::Current().mailbox().Post([self = Ref(this)] {
      if (self) self->Open();
    });
  }

  void Open() {
    if (Runtime::Current().IsCovered()) return OpenSoon();  // after the ad that is showing
    MakeView();
    view_->Get<PlaceholderAd>()->listener = listener_;
    listener_({Opening});
    Runtime::Current().Cover(view_);
  }
};

}  // namespace

std::unique_ptr<IMobileAd> LocalAds::CreateAd(ENUM_AD_TYPE type, const std::string& /*unitId*/,
                                              AdListener listener) {
  listeners_[type] = listener;
  if (type == ENUM_AD_TYPE::Banner)
    return std::make_unique<LocalBanner>(*this, kBannerPath, listener);
  const char* path = type == ENUM_AD_TYPE::Reward ? kRewardedPath : kInterstitialPath;
  return std::make_unique<LocalFullScreenAd>(*this, path, listener);
}

}  // namespace vorqa::services
