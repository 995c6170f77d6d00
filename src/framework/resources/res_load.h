#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/texture.h"
#include "framework/resources/asset_bundle_manager.h"

namespace vorqa::framework {

/// The one way in which the game reads shipped assets and loads their bundles.
class ResLoad final : public BehaviourSingleton<ResLoad> {
 public:
  /// The asset at a package path; null until its bundle has been loaded.
  std::shared_ptr<Asset> GetAssetCache(std::string_view assetName) const;
  /// Null also when the asset is of another kind.
  template <class T>
  std::shared_ptr<T> GetAssetCache(std::string_view assetName) const {
    return std::dynamic_pointer_cast<T>(GetAssetCache(assetName));
  }

  /// Makes the template at a package path below `parent`. Throws when it is not loaded.
  Node* Instantiate(std::string_view path, Node* parent) const;

  bool IsLoadAssetBundle(const std::string& assetbundleName) const;
  /// Starts a load that a routine can `co_await`.
  AssetBundleAsyncLoader LoaderAssetBundleAsync(const std::string& assetbundleName);
  /// Calls `end_func` at the end of the frame in which the load ends, also when it failed.
  void LoadAssetBundleAsync(const std::string& assetbundleName,
                            std::function<void()> end_func = nullptr);

  /// Fetches a picture through the application's picture loader, and calls back only on success.
  /// Loads of one URL share a request when they have the same `loadUid`.
  void LoadLocalSprite(const std::string& url, std::function<void(std::shared_ptr<Sprite>)> action,
                       const std::string& loadUid = {});

 private:
  Routine LoadAssetBundleCoroutine(std::string assetbundleName, std::function<void()> end_func);
};

}  // namespace vorqa::framework
