#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "framework/core/roles.h"
#include "framework/core/singleton.h"

namespace vorqa::framework {

/// A bundle to download, and whom to tell. Only the name and the URL are required.
struct DownloadInfo {
  std::string abName;  ///< A plain file name, without ".ab".
  std::string url;
  /// When one is given, the callbacks run only while it lives.
  Ref<Object> callbackObject;
  /// Once the file is written.
  std::function<void()> downloadEndCallback;
  std::function<void(const std::string& error)> downloadErrorCallback;
  /// On every frame while it runs, from 0 to 1.
  std::function<void(float progress)> downloadingCallback;
  /// Sent after the end callback.
  std::shared_ptr<AbstractCommand> completeCommand;
};

/// Downloads bundles into the data folder, where AssetBundleManager prefers them to shipped ones.
class AssetBundleDownload final : public BehaviourSingleton<AssetBundleDownload>, ICanSendCommand {
 public:
  static constexpr std::size_t MAX_ASSETBUNDLE_DOWNLOAD_NUM = 10;

  /// A second request for a URL that is queued or running replaces the first one's callbacks and
  /// command. A name that is no plain file name fails at once.
  void RequestAssetBundleAsync(DownloadInfo info);
  /// Whether the URL is queued or running.
  bool IsAssetDownloading(const std::string& url) const {
    return downloadRequesting_.contains(url);
  }

 private:
  /// A download that has started.
  struct Running {
    std::string url;
    std::shared_ptr<HttpTransfer> transfer;
  };

  void Update() override;
  void Complete(const DownloadInfo& info, const HttpResponse& response);
  void StartQueued();

  std::map<std::string, DownloadInfo> downloadRequesting_;  // by URL
  std::deque<std::string> downloadRequesterQueue_;
  std::vector<Running> downloadingWebRequester_;
};

}  // namespace vorqa::framework
