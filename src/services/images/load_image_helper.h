#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "services/images/load_image_mgr.h"

namespace vorqa::services {

/// Runs loads of LoadImageMgr for its node. Their callbacks come only on success, may be empty, and
/// end with this component.
class LoadImageHelper final : public Behaviour, ICanSendCommand {
 public:
  /// Stands in for an empty URL.
  std::string defaultUrl;

  void LoadImage(std::function<void(std::shared_ptr<Texture>, int index)> action,
                 const std::string& url, int index = -1);
  /// Shows the picture on the raw image, if that still exists.
  void LoadImageAction(Ref<RawImage> rawImage, const std::string& url,
                       std::function<void()> action = nullptr);
  /// Queues the picture of the background with the id `index`, and chooses that background when it
  /// has arrived.
  void LoadImage(const std::string& url, int index, LoadImageMgr::OnProgress pro,
                 std::function<void()> exCb);
  /// With `isLocal`, `url` is the path of a shipped bundle.
  void LoadAssetBundleRes(const std::string& url, bool isLocal, LoadImageMgr::OnBundle action,
                          LoadImageMgr::OnProgress downloadAction = nullptr, int index = -1);

  void Describe(Fields& fields) override;

 private:
  /// A background's picture that waits for its turn.
  struct LoadInfo {
    std::string url;
    LoadImageMgr::OnPicture cb;
    int index;
    LoadImageMgr::OnProgress progress;
  };

  void OnDestroy() override;
  Routine LoadQueue();
  const std::string& OrDefault(const std::string& url) const;

  std::deque<LoadInfo> imgQueue_;
  RoutineHandle queueRoutine_;
};

}  // namespace vorqa::services
