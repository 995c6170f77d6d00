/*
 * Starts picture and bundle loads as routines of this component. Single loads start at once, while
 * background pictures wait in imgQueue_ and the LoadQueue routine takes them one after another. An
 * empty picture URL falls back to defaultUrl, whereas bundle URLs and paths go through unchanged.
 */
#include "services/images/load_image_helper.h"

#include "engine/core/log.h"
#include "engine/template/fields.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::services {

void LoadImageHelper::Describe(Fields& fields) { fields("defaultUrl", defaultUrl); }

void LoadImageHelper::OnDestroy() { LogInfo("要删除了"); }

// Returns a reference to the argument or to the member, so the argument must outlive its use.
const std::string& LoadImageHelper::OrDefault(const std::string& url) const {
  return url.empty() ? defaultUrl : url;
}

void LoadImageHelper::LoadImage(std::function<void(std::shared_ptr<Texture>, int)> action,
                                const std::string& url, int index) {
  // The index is bound into the callback here, because LoadImageMgr hands its own index only to
  // the progress callback.
  StartRoutine(LoadImageMgr::Instance().LoadImage(OrDefault(url), [action, index](auto picture) {
    if (action) action(picture, index);
  }));
}

void LoadImageHelper::LoadImageAction(Ref<RawImage> rawImage, const std::string& url,
                                      std::function<void()> action) {
  const auto show = [rawImage, action](std::shared_ptr<Texture> picture, int) {
    // The raw image may have gone during the load, so it is tested on arrival; the action runs
    // either way.
    if (rawImage) rawImage->texture = std::move(picture);
    if (action) action();
  };
  LoadImage(show, url);
}

void LoadImageHelper::LoadImage(const std::string& url, int index, LoadImageMgr::OnProgress pro,
                                std::function<void()> exCb) {
  const auto choose = [index, exCb](std::shared_ptr<Texture>) {
    SendCommand<themes::ChangeMainBgCommand>(index);
    if (exCb) exCb();
  };
  imgQueue_.push_back({OrDefault(url), choose, index, std::move(pro)});
  // A running LoadQueue looks at the deque again after each load, so appending is enough. A second
  // routine would load side by side and could choose backgrounds out of order.
  if (!queueRoutine_.IsRunning()) queueRoutine_ = StartRoutine(LoadQueue());
}

Routine LoadImageHelper::LoadQueue() {
  while (!imgQueue_.empty()) {
    // Taken off before the wait, so the entry belongs to the routine while callers append more.
    const LoadInfo info = std::move(imgQueue_.front());
    imgQueue_.pop_front();
    co_await LoadImageMgr::Instance().LoadImage(info.url, info.cb, info.progress, info.index);
  }
}

void LoadImageHelper::LoadAssetBundleRes(const std::string& url, bool isLocal,
                                         LoadImageMgr::OnBundle action,
                                         LoadImageMgr::OnProgress downloadAction, int index) {
  const auto loaded = [action](std::shared_ptr<Bundle> bundle) {
    LogInfo("qvm >>>>>>>>>>>> 完成下载");
    if (action) action(std::move(bundle));
  };
  LoadImageMgr& cache = LoadImageMgr::Instance();
  // A local bundle has no download, so the progress callback and index are dropped.
  StartRoutine(isLocal ? cache.LoadBundleLocal(url, loaded)
                       : cache.LoadBundle(url, loaded, std::move(downloadAction), index));
}

REGISTER_COMPONENT(LoadImageHelper);

}  // namespace vorqa::services
