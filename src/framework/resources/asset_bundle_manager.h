#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/runtime/loading.h"
#include "framework/core/singleton.h"

namespace vorqa::framework {

/// One load of a bundle and those it depends on. A routine can `co_await` it; the load goes on
/// whether or not anybody keeps this.
class AssetBundleAsyncLoader {
 public:
  /// Whether the bundle's assets are in the asset cache, or the bundle has failed to load.
  bool IsDone() const { return *done_; }
  Until operator co_await() const;

 private:
  friend class AssetBundleManager;

  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// Loads bundles, one a frame in the order asked for, which the loading threads open ahead, and
/// puts their assets into the asset cache for good. A bundle that is not resident is unloaded again
/// once no load needs it.
class AssetBundleManager final : public BehaviourSingleton<AssetBundleManager> {
 public:
  /// Reads the manifest and the asset map, each a downloaded copy before the shipped one; it comes
  /// before the first load. They are small and the loads need them at once, so this reads them in
  /// the calling frame. When one of them cannot be read it quits the game with a message, and
  /// start-up must not go on.
  [[nodiscard]] bool Initialize();

  AssetBundleAsyncLoader LoadAssetBundleAsync(const std::string& name);
  /// Drops one reference to the bundle, and tells whether that unloaded it.
  bool UnloadAssetBundle(const std::string& name, bool unloadResident = false);
  bool IsAssetBundleLoaded(const std::string& name) const {
    return assetBundlesCaching_.contains(name);
  }

  void SetAssetBundleResident(const std::string& name, bool resident);
  bool IsAssetBundleResident(const std::string& name) const {
    return assetBundleResident_.contains(name);
  }

  /// The cached asset at a package path, or null.
  std::shared_ptr<Asset> GetAssetCache(const std::string& path) const;
  void AddAssetCache(const std::string& path, std::shared_ptr<Asset> asset);

 private:
  /// Lists of names by the name of their bundle.
  using Lists = std::map<std::string, std::vector<std::string>>;

  /// A bundle that has been asked for and is being opened.
  struct Requested {
    std::string name;
    Pending<std::shared_ptr<Bundle::Opened>> opened;
  };

  /// A load that is not done yet.
  struct Load {
    std::string name;
    AssetBundleAsyncLoader loader;
  };

  void Update() override;
  void MarkSharedBundlesResident();
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  void Request(const std::string& name);
  bool IsRequested(const std::string& name) const;
  static Pending<std::shared_ptr<Bundle::Opened>> Open(const std::string& name);
  void TakeOpened();
  bool IsWaiting(const Load& load) const;
  void Finish(const Load& load);
  void AddAssetBundleAssetsCache(const std::string& name, Bundle& bundle);
  void UnloadAssetBundleDependencies(const std::string& name);

  Lists manifest_;           // all that a bundle depends on
  Lists assetsPathMapping_;  // a bundle's package paths
  std::set<std::string> assetBundleResident_;
  std::map<std::string, std::shared_ptr<Bundle>> assetBundlesCaching_;
  std::map<std::string, int> assetBundleRefCount_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> assetsCaching_;
  std::deque<Requested> requests_;  // in the order asked for
  std::vector<Load> loads_;
};

}  // namespace vorqa::framework
