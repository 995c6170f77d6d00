#include "services/images/load_image_mgr.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/resources/res_load.h"
#include "services/platform/game_util.h"
#include "shell/events/theme_events.h"
#include "shell/storage/config_utillity.h"

namespace vorqa::services {
namespace {

constexpr float kPictureTimeout = 10;  // seconds
constexpr float kBundleTimeout = 15;
constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPngSignature = "\x89PNG";

std::filesystem::path CacheFile(std::string_view url, const char* suffix) {
  return Runtime::Current().options().dataDir / "Local/Images" /
         (GameUtil::MD5Encrypt(url) + suffix);
}

/// Hands what a memory cache holds for the URL to the callback, and tells whether there was any.
template <class Cache, class Callback>
bool Deliver(const Cache& cache, const std::string& url, const Callback& loadEnd) {
  const auto found = cache.find(url);
  if (found == cache.end()) return false;
  if (loadEnd) loadEnd(found->second);
  return true;
}

}  // namespace

/// One request to the web, which any number of callers follow.
struct LoadImageMgr::Download {
  Kind kind;
  std::string url;
  std::shared_ptr<HttpTransfer> transfer;
  bool done = false;
};

std::filesystem::path LoadImageMgr::CachedPictureFile(std::string_view url) {
  return CacheFile(url, ".png");
}

std::filesystem::path LoadImageMgr::CachedBundleFile(std::string_view url) {
  return CacheFile(url, ".ab");
}

Routine LoadImageMgr::LoadImage(std::string url, OnPicture loadEnd, OnProgress downloadAction,
                                int index, std::string uid) {
  if (Deliver(imageDic_, url, loadEnd)) co_return;
  std::filesystem::path file = CachedPictureFile(url);
  if (url.starts_with(kFileScheme)) file = url.substr(kFileScheme.size());
  if (FileUtils::FileExists(file)) {
    co_await NextFrame();
    ReadPicture(url, file);
    if (Deliver(imageDic_, url, loadEnd)) co_return;
  }
  co_await DownloadImage(url, downloadAction, index, uid);
  Deliver(imageDic_, url, loadEnd);
}

Routine LoadImageMgr::LoadBundle(std::string url, OnBundle loadEnd, OnProgress downloadAction,
                                 int index) {
  if (Deliver(bundleDic_, url, loadEnd)) co_return;
  if (FileUtils::FileExists(CachedBundleFile(url))) {
    co_await NextFrame();
    LoadAbFromLocal(url, CachedBundleFile(url));
    if (Deliver(bundleDic_, url, loadEnd)) co_return;
  }
  co_await DownloadAssetBundle(url, downloadAction, index);
  Deliver(bundleDic_, url, loadEnd);
}

Routine LoadImageMgr::LoadBundleLocal(std::string path, OnBundle loadEnd) {
  if (Deliver(bundleDic_, path, loadEnd)) co_return;
  co_await NextFrame();
  LoadAbFromLocal(path, path);
  Deliver(bundleDic_, path, loadEnd);
}

void LoadImageMgr::ReadPicture(const std::string& url, const std::filesystem::path& file) {
  if (imageDic_.contains(url)) return;
  if (auto picture = Texture::Decode(url, FileUtils::SafeReadAllText(file).value_or(""))) {
    imageDic_.emplace(url, std::move(picture));
    return;
  }
  LogWarning("{} is no picture", file.string());
}

void LoadImageMgr::LoadAbFromLocal(const std::string& url, const std::filesystem::path& file) {
  if (bundleDic_.contains(url)) return;
  if (auto bundle = Bundle::FromFile(file)) bundleDic_.emplace(url, std::move(bundle));
}

Routine LoadImageMgr::DownloadImage(std::string url, OnProgress downloadAction, int index,
                                    std::string uid) {
  LogInfo("当前的 request  {}", url);
  return Follow(StartOrJoin(Kind::Picture, url, url + uid), std::move(downloadAction), index);
}

Routine LoadImageMgr::DownloadAssetBundle(std::string url, OnProgress downloadAction, int index) {
  return Follow(StartOrJoin(Kind::Bundle, url, url), std::move(downloadAction), index);
}

std::shared_ptr<LoadImageMgr::Download> LoadImageMgr::StartOrJoin(Kind kind, const std::string& url,
                                                                  const std::string& key) {
  std::shared_ptr<Download>& download = downloadingRequest_[key];
  if (!download) {
    const float timeout = kind == Kind::Picture ? kPictureTimeout : kBundleTimeout;
    download =
        std::make_shared<Download>(kind, url, GetHttp().Send({.url = url, .timeout = timeout}));
  }
  return download;
}

Routine LoadImageMgr::Follow(std::shared_ptr<Download> download, OnProgress downloadAction,
                             int index) {
  while (!download->done) {
    if (downloadAction) downloadAction(download->transfer->Progress(), index);
    co_await NextFrame();
  }
  if (downloadAction) downloadAction(1, index);
}

// Downloads end here, their callers hear of it in the routines' turn, and everybody else after
// that.
void LoadImageMgr::Update() {
  std::erase_if(downloadingRequest_, [this](const auto& entry) {
    if (entry.second->transfer->IsDone()) Finish(*entry.second);
    return entry.second->done;
  });
}

void LoadImageMgr::LateUpdate() {
  for (const std::string& url : std::exchange(arrived_, {})) {
    SendEvent(shell::ResDownloadEndEvent{url});
  }
}

void LoadImageMgr::Finish(Download& download) {
  download.done = true;
  const HttpResponse& response = download.transfer->response();
  const auto keep =
      download.kind == Kind::Picture ? &LoadImageMgr::KeepPicture : &LoadImageMgr::KeepBundle;
  if (!response.ok()) {
    LogInfo("download error >>>>{}", response.error);
  } else if (!(this->*keep)(download.url, response.body)) {
    LogInfo("download error >>>>{} cannot be decoded", download.url);
  } else {
    arrived_.push_back(download.url);
  }
}

bool LoadImageMgr::KeepPicture(const std::string& url, const std::string& bytes) {
  auto picture = Texture::Decode(url, bytes);
  if (!picture) return false;
  FileUtils::SafeWriteAllBytes(CachedPictureFile(url),
                               bytes.starts_with(kPngSignature) ? bytes : picture->EncodePng());
  imageDic_.emplace(url, std::move(picture));
  LogInfo("当前的 request  {} 销毁", url);
  return true;
}

bool LoadImageMgr::KeepBundle(const std::string& url, const std::string& bytes) {
  auto bundle = Bundle::FromBytes(url, bytes);
  if (!bundle) return false;
  FileUtils::SafeWriteAllBytes(CachedBundleFile(url), bytes);
  bundleDic_.emplace(url, std::move(bundle));
  return true;
}

std::shared_ptr<Sprite> LoadImageMgr::LoadSprite(const std::string& id,
                                                 const std::string& configName) {
  if (!allImgConfigData_.contains(configName)) {
    allImgConfigData_[configName] =
        GetUtility<shell::ConfigUtillity>()->LoadConfig<ImageConfigData>(configName);
  }
  const auto& images = allImgConfigData_[configName].imgData;
  const auto image = images.find(id);
  if (image == images.end()) return nullptr;
  return ResLoad::Instance().GetAssetCache<Sprite>(image->second.path);
}

void LoadImageMgr::UpdateBgRes(std::shared_ptr<Bundle> ab) { ReplaceCurrent(bgAB_, std::move(ab)); }

bool LoadImageMgr::UpdateCardFaceRes(std::shared_ptr<Bundle> ab) {
  const auto config = ab->Load<TextAsset>("config.json");
  std::map<int, shell::CardRes> names;
  if (!config || !JsonUtils::FormJson(config->text(), names)) {
    LogError("The card face has no readable config.json");
    return false;
  }
  cardResCfg_ = std::move(names);
  for (const std::string& path : ab->AssetPaths()) {
    if (const auto piece = ab->Load<Sprite>(path)) piece->Preload();
  }
  ReplaceCurrent(cardFaceAB_, std::move(ab));
  return true;
}

void LoadImageMgr::ReplaceCurrent(std::shared_ptr<Bundle>& current, std::shared_ptr<Bundle> next) {
  if (current == next) return;
  std::erase_if(bundleDic_, [&](const auto& entry) { return entry.second == current; });
  current = std::move(next);
}

}  // namespace vorqa::services
