#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/draw/texture.h"
#include "framework/core/roles.h"
#include "framework/core/singleton.h"
#include "services/images/image_config.h"
#include "shell/records/theme_records.h"

namespace vorqa::services {

/// Loads pictures and bundles by URL, from memory, else from the file cache, else from the web, and
/// holds the bundles of the current background and card face.
///
/// The caller runs a load as a routine of its own, so its callbacks end with it. A download belongs
/// to the cache: it goes on without its callers, and ends with a ResDownloadEndEvent.
///
/// Files from outside are read, checked, unsealed and encoded on the loading threads; a frame only
/// takes what they have finished, so a picture or bundle arrives a frame or more after its file.
class LoadImageMgr final : public BehaviourSingleton<LoadImageMgr>, ICanGetUtility, ICanSendEvent {
 public:
  // `loadEnd` is called only on success. Any callback may be empty.
  using OnPicture = std::function<void(std::shared_ptr<Texture>)>;
  using OnBundle = std::function<void(std::shared_ptr<Bundle>)>;
  /// On every frame of a download, and with 1 at its end. `index` is the caller's own.
  using OnProgress = std::function<void(float progress, int index)>;

  // The photo configurations.
  static constexpr char IMG_CFG[] = "imageConfig";
  static constexpr char PHOTO_BG_CFG[] = "photoBgConfig";
  static constexpr char PHOTO_CARD_BACK_CFG[] = "photoCardBackConfig";
  static constexpr char PHOTO_SHADOW_CFG[] = "imageShadowConfig";

  // Where a download is kept. A theme counts as downloaded when its file exists.
  static std::filesystem::path CachedPictureFile(std::string_view url);
  static std::filesystem::path CachedBundleFile(std::string_view url);

  /// `url` is on the web or starts with "file://". Loads with the same `uid` share a download.
  Routine LoadImage(std::string url, OnPicture loadEnd, OnProgress downloadAction = nullptr,
                    int index = -1, std::string uid = {});
  Routine LoadBundle(std::string url, OnBundle loadEnd, OnProgress downloadAction = nullptr,
                     int index = -1);
  /// A shipped bundle, at AssetBundleUtility::GetStreamingAssetsFilePath.
  Routine LoadBundleLocal(std::string path, OnBundle loadEnd);
  /// The picture of a URL that the memory cache holds, or null.
  std::shared_ptr<Texture> FindPicture(const std::string& url) const {
    const auto found = imageDic_.find(url);
    return found == imageDic_.end() ? nullptr : found->second;
  }
  /// `key` is the URL, followed by a picture's uid.
  bool CheckIsDownloading(const std::string& key) const {
    return downloadingRequest_.contains(key);
  }

  /// A journey photo from the asset cache; null when the configuration does not know the id.
  std::shared_ptr<Sprite> LoadSprite(const std::string& id, const std::string& configName);

  /// Makes a bundle the current background's, and lets go of the one before.
  void UpdateBgRes(std::shared_ptr<Bundle> ab);
  /// The same for the card face. One without a readable "config.json" is refused.
  bool UpdateCardFaceRes(std::shared_ptr<Bundle> ab);
  /// The current card face's sprite names, by card id.
  const std::map<int, shell::CardRes>& CardResCfg() const { return cardResCfg_; }

  template <class T>
  std::shared_ptr<T> GetBgSprite(std::string_view asset) const {
    return bgAB_ ? bgAB_->Load<T>(asset) : nullptr;
  }
  template <class T = Sprite>
  std::shared_ptr<T> GetCardFaceSprite(std::string_view asset) const {
    return cardFaceAB_ ? cardFaceAB_->Load<T>(asset) : nullptr;
  }

 private:
  struct Download;
  enum class Kind { Picture, Bundle };

  void Update() override;
  void LateUpdate() override;

  Routine DownloadImage(std::string url, OnProgress downloadAction, int index, std::string uid);
  Routine DownloadAssetBundle(std::string url, OnProgress downloadAction, int index);
  std::shared_ptr<Download> StartOrJoin(Kind kind, const std::string& url, const std::string& key);
  static Routine Follow(std::shared_ptr<Download> download, OnProgress downloadAction, int index);
  void Check(Download& download);
  void Finish(Download& download);
  Routine ReadPicture(std::string url, std::filesystem::path file);
  Routine LoadAbFromLocal(std::string url, std::filesystem::path file);
  Routine PreloadPieces(std::weak_ptr<Bundle> face);
  void ReplaceCurrent(std::shared_ptr<Bundle>& current, std::shared_ptr<Bundle> next);

  std::map<std::string, ImageConfigData> allImgConfigData_;              // by name
  std::map<std::string, std::shared_ptr<Texture>> imageDic_;             // by URL
  std::map<std::string, std::shared_ptr<Bundle>> bundleDic_;             // by URL or path
  std::map<std::string, std::shared_ptr<Download>> downloadingRequest_;  // by key
  std::vector<std::string> arrived_;                                     // URLs yet to be announced
  std::shared_ptr<Bundle> bgAB_;
  std::shared_ptr<Bundle> cardFaceAB_;
  std::map<int, shell::CardRes> cardResCfg_;
};

}  // namespace vorqa::services
