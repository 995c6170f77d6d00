#include "services/images/load_image_mgr.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/runtime/loading.h"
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
/// A picture's file of more than this is not held in memory but read from the cache again.
constexpr std::size_t kLargestFileHeld = 1 << 20;
/// Card face pieces that one frame places on the shared page, at about 15 µs each here.
constexpr std::size_t kPiecesPerFrame = 8;

std::filesystem::path CacheFile(std::string_view url, const char* suffix) {
  return Runtime::Current().options().dataDir / "Local/Images" /
         (GameUtil::MD5Encrypt(url) + suffix);
}

/// What a loading thread made of a file from outside. Only a sound one is kept.
struct Checked {
  bool ok = false;
  /// Made here, so that the frame reads not even the file's header.
  std::shared_ptr<Texture> picture;
  std::shared_ptr<Bundle::Opened> bundle;
};

// These run on a loading thread.

/// Downloads of one URL under two uids write the same file, through the same temporary name.
std::mutex cacheWriting;

bool WriteCacheFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::lock_guard lock(cacheWriting);
  return FileUtils::SafeWriteAllBytes(file, bytes);
}

/// A picture from outside may be far larger than the screen, so it keeps only what shows, and a
/// large file is read again from `file`, if there is one, whenever it is decoded.
std::shared_ptr<Texture> FromOutside(const std::string& url, std::string bytes,
                                     const std::filesystem::path& file) {
  const bool isLarge = bytes.size() > kLargestFileHeld;
  auto picture = std::make_shared<Texture>(url, std::move(bytes), 1, Texture::Holds::WhatIsShown);
  if (isLarge && !file.empty()) picture->ReadFrom(file);
  return picture;
}

/// Decodes the picture to see that it is sound, and then keeps it as the PNG of the cache: a PNG as
/// it came, and a JPEG made one from all of its pixels.
Checked CheckPicture(const std::string& url, std::string bytes,
                     const std::filesystem::path& cacheFile) {
  bool isCached = false;
  if (bytes.starts_with(kPngSignature)) {
    if (!Bitmap::IsSound(bytes)) return {};
    isCached = WriteCacheFile(cacheFile, bytes);
  } else {
    const std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (!pixels) return {};
    isCached = WriteCacheFile(cacheFile, pixels->EncodePng());
  }
  return {.ok = true, .picture = FromOutside(url, std::move(bytes), isCached ? cacheFile : "")};
}

/// The cache's PNG of a picture, which may have been damaged since it was written, or the file
/// that a `file://` URL names, a PNG or a JPEG.
Checked ReadCachedPicture(const std::string& url, const std::filesystem::path& file) {
  std::string bytes = FileUtils::SafeReadAllText(file).value_or("");
  if (!Bitmap::IsSound(bytes)) {
    LogWarning("{} is no picture", file.string());
    return {};
  }
  return {.ok = true, .picture = FromOutside(url, std::move(bytes), file)};
}

/// Opens the bundle to see that it is sound, and then keeps it as it came.
Checked CheckBundle(const std::string& url, std::string bytes, const std::string& key,
                    const std::filesystem::path& cacheFile) {
  auto opened = Bundle::Open(url, bytes, key);
  if (!opened) return {};
  WriteCacheFile(cacheFile, bytes);
  return {.ok = true, .bundle = std::move(opened)};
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
  /// Once the transfer has ended well, until a loading thread has checked what came.
  std::optional<Pending<Checked>> check;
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
    co_await ReadPicture(url, file);
    if (Deliver(imageDic_, url, loadEnd)) co_return;
  }
  co_await DownloadImage(url, downloadAction, index, uid);
  Deliver(imageDic_, url, loadEnd);
}

Routine LoadImageMgr::LoadBundle(std::string url, OnBundle loadEnd, OnProgress downloadAction,
                                 int index) {
  if (Deliver(bundleDic_, url, loadEnd)) co_return;
  if (FileUtils::FileExists(CachedBundleFile(url))) {
    co_await LoadAbFromLocal(url, CachedBundleFile(url));
    if (Deliver(bundleDic_, url, loadEnd)) co_return;
  }
  co_await DownloadAssetBundle(url, downloadAction, index);
  Deliver(bundleDic_, url, loadEnd);
}

Routine LoadImageMgr::LoadBundleLocal(std::string path, OnBundle loadEnd) {
  if (Deliver(bundleDic_, path, loadEnd)) co_return;
  co_await LoadAbFromLocal(path, path);
  Deliver(bundleDic_, path, loadEnd);
}

// Another load of the same URL may have filled the memory cache meanwhile, which then wins.
Routine LoadImageMgr::ReadPicture(std::string url, std::filesystem::path file) {
  const Pending<Checked> reading = LoadAside([url, file] { return ReadCachedPicture(url, file); });
  Checked read = co_await reading;
  if (read.ok && !imageDic_.contains(url)) {
    imageDic_.emplace(url, std::move(read.picture));
  }
}

Routine LoadImageMgr::LoadAbFromLocal(std::string url, std::filesystem::path file) {
  const auto opening = LoadAside([file, key = Bundle::Key()] { return Bundle::Open(file, key); });
  const auto opened = co_await opening;
  if (opened && !bundleDic_.contains(url)) bundleDic_.emplace(url, Bundle::Adopt(*opened));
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
    Download& download = *entry.second;
    if (!download.check && download.transfer->IsDone()) Check(download);
    if (download.check && download.check->IsDone()) Finish(download);
    return download.done;
  });
}

void LoadImageMgr::LateUpdate() {
  for (const std::string& url : std::exchange(arrived_, {})) {
    SendEvent(shell::ResDownloadEndEvent{url});
  }
}

void LoadImageMgr::Check(Download& download) {
  const HttpResponse& response = download.transfer->response();
  if (!response.ok()) {
    LogInfo("download error >>>>{}", response.error);
    download.done = true;
    return;
  }
  const std::string& url = download.url;
  // Those who follow the download ask only for its progress, so the check takes the body itself.
  std::string bytes = download.transfer->TakeBody();
  if (download.kind == Kind::Picture) {
    download.check =
        LoadAside([url, bytes = std::move(bytes), file = CachedPictureFile(url)]() mutable {
          return CheckPicture(url, std::move(bytes), file);
        });
  } else {
    download.check = LoadAside([url, bytes = std::move(bytes), key = Bundle::Key(),
                                file = CachedBundleFile(url)]() mutable {
      return CheckBundle(url, std::move(bytes), key, file);
    });
  }
}

void LoadImageMgr::Finish(Download& download) {
  download.done = true;
  Checked checked;
  try {
    checked = std::move(download.check->Result());
  } catch (const std::exception& error) {
    // Such as running out of memory while checking, which is no reason to keep the file.
    LogInfo("download error >>>>{} cannot be checked: {}", download.url, error.what());
    return;
  }
  if (!checked.ok) {
    LogInfo("download error >>>>{} cannot be decoded", download.url);
    return;
  }
  const std::string& url = download.url;
  if (download.kind == Kind::Picture) {
    imageDic_.emplace(url, std::move(checked.picture));
    LogInfo("当前的 request  {} 销毁", url);
  } else {
    bundleDic_.emplace(url, Bundle::Adopt(*checked.bundle));
  }
  arrived_.push_back(url);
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
  ReplaceCurrent(cardFaceAB_, ab);
  StartRoutine(PreloadPieces(ab));
  return true;
}

// Placing all of a card face's pieces on the shared page would take a frame of its own, so they
// go a few at a time, for as long as the face is the current one.
Routine LoadImageMgr::PreloadPieces(std::weak_ptr<Bundle> face) {
  const std::vector<std::string> paths = face.lock()->AssetPaths();  // the caller holds it
  for (std::size_t next = 0; next < paths.size(); ++next) {
    if (next > 0 && next % kPiecesPerFrame == 0) co_await NextFrame();
    const auto bundle = face.lock();
    if (!bundle || bundle != cardFaceAB_) co_return;
    if (const auto piece = bundle->Load<Sprite>(paths[next])) piece->Preload();
  }
}

void LoadImageMgr::ReplaceCurrent(std::shared_ptr<Bundle>& current, std::shared_ptr<Bundle> next) {
  if (current == next) return;
  std::erase_if(bundleDic_, [&](const auto& entry) { return entry.second == current; });
  current = std::move(next);
}

}  // namespace vorqa::services
