/*
 * Opens bundles on the loading threads and takes them over in Update, at most one a frame.
 * LoadAssetBundleAsync counts a reference to the bundle and to each of its dependencies, and
 * queues those that are neither cached nor queued yet. Once none of a load's names is left in the
 * queue, Finish copies the bundle's assets into the asset cache, drops the load's reference and
 * sets the flag that waiting routines poll. Initialize has to come first, because the dependencies
 * come from the manifest that it reads.
 */
#include "framework/resources/asset_bundle_manager.h"

#include "engine/assets/content_layout.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/json/json_utils.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/util/file_utils.h"

namespace vorqa::framework {
namespace {

using namespace AssetBundleUtility;
using namespace content_layout;

/// A bundle that this many others depend on is worth keeping.
constexpr int kDependantsOfResident = 2;

/// Where bundles lie and the key that opens them, as the main thread has them, for any thread.
struct Sources {
  std::filesystem::path downloaded = GetPersistentDataPath();
  std::filesystem::path shipped = GetStreamingAssetsFilePath();
  std::string key = Bundle::Key();
};

/// The downloaded bundle of that name or, when there is none or it is damaged, the shipped one.
/// Null when the name is not a plain file name or neither opens. Any thread may call it.
std::shared_ptr<Bundle::Opened> OpenBundle(const std::string& name, const Sources& sources) {
  if (!IsPlainFileName(name)) return nullptr;
  if (const auto downloaded = sources.downloaded / name; FileUtils::FileExists(downloaded)) {
    if (auto opened = Bundle::Open(downloaded, sources.key)) return opened;
  }
  return Bundle::Open(sources.shipped / name, sources.key);
}

/// The JSON text that a bundle of the catalogue holds. Throws when it cannot be read.
template <class T>
T ReadCatalogue(const std::string& bundleName, std::string_view assetName) {
  const auto opened = OpenBundle(bundleName, Sources());
  const auto bundle = opened ? Bundle::Adopt(*opened) : nullptr;
  const auto asset = bundle ? bundle->Load<TextAsset>(assetName) : nullptr;
  T value;
  if (!asset || !JsonUtils::FormJson(asset->text(), value)) {
    throw std::runtime_error("cannot read " + GetStreamingAssetsFilePath(bundleName).string());
  }
  return value;
}

}  // namespace

Until AssetBundleAsyncLoader::operator co_await() const {
  // The condition shares ownership of the flag, so it stays valid when the loader itself is gone.
  return Until([done = done_] { return *done; });
}

bool AssetBundleManager::Initialize() {
  try {
    // The manifest's bundle has no fixed name: it is the content of a shipped file, which
    // therefore has to be read first.
    const std::string manifestBundleName = ReadFile(GetStreamingAssetsFilePath(kChannelNameFile));
    manifest_ = ReadCatalogue<Lists>(manifestBundleName, kManifestAsset);
    assetsPathMapping_ = ReadCatalogue<Lists>(std::string(kAssetMapBundle), kAssetMapAsset);
  } catch (const std::runtime_error& error) {
    Runtime::Current().Quit(fmt::format(
        "The game's files are missing or damaged ({}). Please install it again.", error.what()));
    return false;
  }
  MarkSharedBundlesResident();
  return true;
}

void AssetBundleManager::MarkSharedBundlesResident() {
  std::map<std::string, int> dependants;
  for (const auto& [name, listed] : manifest_) {
    for (const std::string& dependency : GetAllDependencies(name)) {
      // Testing for equality marks each shared bundle just once: with three dependants the count
      // goes 1, 2, 3, and the call is made at 2.
      if (++dependants[dependency] == kDependantsOfResident)
        SetAssetBundleResident(dependency, true);
    }
  }
}

std::vector<std::string> AssetBundleManager::GetAllDependencies(const std::string& name) const {
  const auto found = manifest_.find(name);
  if (found == manifest_.end()) return {};
  std::vector<std::string> dependencies = found->second;
  // A bundle listed under itself would be counted twice by one load, while Finish drops only one
  // reference after a success, so it would stay loaded.
  std::erase_if(dependencies, [&](const auto& other) { return other.empty() || other == name; });
  return dependencies;
}

// Only the mark changes here; clearing it does not itself unload the bundle.
void AssetBundleManager::SetAssetBundleResident(const std::string& name, bool resident) {
  LogInfo("SetAssetBundleResident : {}, {}", name, resident ? "True" : "False");
  if (resident) {
    assetBundleResident_.insert(name);
  } else {
    assetBundleResident_.erase(name);
  }
}

AssetBundleAsyncLoader AssetBundleManager::LoadAssetBundleAsync(const std::string& name) {
  // Dependencies are queued ahead of the bundle, so that they are adopted before it.
  for (const std::string& dependency : GetAllDependencies(name)) Request(dependency);
  Request(name);
  return loads_.emplace_back(Load{name}).loader;
}

// Every bundle is opened as soon as it is asked for, so that the loading threads work ahead of the
// frames that take them.
void AssetBundleManager::Request(const std::string& name) {
  // Counted even when the bundle is cached or queued already, since each load drops one reference
  // to its own bundle in Finish.
  ++assetBundleRefCount_[name];
  if (!IsAssetBundleLoaded(name) && !IsRequested(name)) requests_.push_back({name, Open(name)});
}

bool AssetBundleManager::IsRequested(const std::string& name) const {
  return std::ranges::find(requests_, name, &Requested::name) != requests_.end();
}

void AssetBundleManager::Update() {
  // Only the front is taken, even when later ones are open already, which keeps the adoption in
  // the order of the requests.
  if (!requests_.empty() && requests_.front().opened.IsDone()) TakeOpened();
  for (auto index = std::ssize(loads_) - 1; index >= 0; --index) {
    if (IsWaiting(loads_[index])) continue;
    Finish(loads_[index]);
    loads_.erase(loads_.begin() + index);
  }
}

Pending<std::shared_ptr<Bundle::Opened>> AssetBundleManager::Open(const std::string& name) {
  // Sources is built in the capture, on the calling thread, so the job does not have to ask the
  // Runtime or Bundle for them from a loading thread.
  return LoadAside([name, sources = Sources()] { return OpenBundle(name, sources); });
}

// The request leaves the queue whether or not it opened. A failed bundle merely stays out of the
// cache, which is how Finish recognises it.
void AssetBundleManager::TakeOpened() {
  const Requested first = std::move(requests_.front());
  requests_.pop_front();
  if (const auto& opened = first.opened.Result()) {
    assetBundlesCaching_[first.name] = Bundle::Adopt(*opened);
  } else {
    LogError("资源加载失败：{}", first.name);
  }
}

// Only a place in the queue holds a load up. A dependency that failed to open has left the queue,
// so the load goes on without it.
bool AssetBundleManager::IsWaiting(const Load& load) const {
  return IsRequested(load.name) ||
         std::ranges::any_of(GetAllDependencies(load.name),
                             [this](const std::string& name) { return IsRequested(name); });
}

void AssetBundleManager::Finish(const Load& load) {
  if (const auto found = assetBundlesCaching_.find(load.name);
      found != assetBundlesCaching_.end()) {
    // The assets have to be read before the reference is dropped below, since that may unload the
    // bundle they come from.
    AddAssetBundleAssetsCache(load.name, *found->second);
  } else {
    // A bundle that failed to open is not cached, so UnloadAssetBundle returns before it reaches
    // the dependencies; their references are dropped here instead.
    UnloadAssetBundleDependencies(load.name);
  }
  UnloadAssetBundle(load.name);
  *load.loader.done_ = true;
}

void AssetBundleManager::AddAssetBundleAssetsCache(const std::string& name, Bundle& bundle) {
  // A bundle that was published after this build is not in its asset map.
  const auto listed = assetsPathMapping_.find(name);
  for (const std::string& path :
       listed != assetsPathMapping_.end() ? listed->second : bundle.AssetPaths()) {
    // Paths that are cached already are skipped, so loading a bundle again leaves the asset
    // objects in use as they are. A path cached as null counts as missing and is tried again.
    if (!GetAssetCache(path)) AddAssetCache(path, bundle.Load(path));
  }
}

bool AssetBundleManager::UnloadAssetBundle(const std::string& name, bool unloadResident) {
  int& references = assetBundleRefCount_[name];
  // The count stops at zero: a call with no reference left changes nothing. With two loads of one
  // bundle, the first Finish takes it from 2 to 1 and keeps it, and the second takes it to 0 and
  // goes on.
  if (references < 1 || --references > 0) return false;
  // A resident bundle gives up the reference but stays cached, so the next load of it need not
  // open it again.
  if (IsAssetBundleResident(name) && !unloadResident) return false;
  if (assetBundlesCaching_.erase(name) == 0) return false;
  UnloadAssetBundleDependencies(name);
  return true;
}

void AssetBundleManager::UnloadAssetBundleDependencies(const std::string& name) {
  for (const std::string& dependency : GetAllDependencies(name)) UnloadAssetBundle(dependency);
}

std::shared_ptr<Asset> AssetBundleManager::GetAssetCache(const std::string& path) const {
  const auto found = assetsCaching_.find(path);
  return found == assetsCaching_.end() ? nullptr : found->second;
}

void AssetBundleManager::AddAssetCache(const std::string& path, std::shared_ptr<Asset> asset) {
  assetsCaching_[path] = std::move(asset);
}

}  // namespace vorqa::framework
