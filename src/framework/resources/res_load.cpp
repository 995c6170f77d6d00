/*
 * Passes requests for assets on to AssetBundleManager and those for pictures to the application's
 * hook, and keeps no state of its own. GetAssetCache and Instantiate only look into the manager's
 * cache, so the bundle has to be loaded before them. The loading form with a callback wraps the
 * awaitable one in a routine.
 */
#include "framework/resources/res_load.h"

#include "engine/template/template.h"
#include "framework/core/hooks.h"

namespace vorqa::framework {

std::shared_ptr<Asset> ResLoad::GetAssetCache(std::string_view assetName) const {
  return AssetBundleManager::Instance().GetAssetCache(std::string(assetName));
}

Node* ResLoad::Instantiate(std::string_view path, Node* parent) const {
  const auto source = GetAssetCache<Template>(path);
  if (!source) throw std::runtime_error(fmt::format("The template {} is not loaded", path));
  return source->Instantiate(parent);
}

bool ResLoad::IsLoadAssetBundle(const std::string& assetbundleName) const {
  return AssetBundleManager::Instance().IsAssetBundleLoaded(assetbundleName);
}

AssetBundleAsyncLoader ResLoad::LoaderAssetBundleAsync(const std::string& assetbundleName) {
  return AssetBundleManager::Instance().LoadAssetBundleAsync(assetbundleName);
}

void ResLoad::LoadAssetBundleAsync(const std::string& assetbundleName,
                                   std::function<void()> end_func) {
  StartRoutine(LoadAssetBundleCoroutine(assetbundleName, std::move(end_func)));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle while it is suspended.
Routine ResLoad::LoadAssetBundleCoroutine(std::string assetbundleName,
                                          std::function<void()> end_func) {
  co_await LoaderAssetBundleAsync(assetbundleName);
  if (!end_func) co_return;
  co_await EndOfFrame();
  // The loader is also done after a failure, so the callback has to look in the cache to tell
  // whether the assets are there.
  end_func();
}

void ResLoad::LoadLocalSprite(const std::string& url,
                              std::function<void(std::shared_ptr<Sprite>)> action,
                              const std::string& loadUid) {
  Hooks().loadPicture(url, loadUid, std::move(action));
}

}  // namespace vorqa::framework
