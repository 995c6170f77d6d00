/*
 * Runs bundle downloads from a queue that Update drives once a frame. A request is recorded by URL
 * in a map and its URL is queued; StartQueued moves URLs into the running list, and Update polls
 * that list, takes a finished download out of it and has Complete write the file. The map keeps an
 * entry for as long as its URL is queued or running, and Update relies on this when it looks a
 * running URL up with at().
 */
#include "framework/resources/asset_bundle_download.h"

#include "engine/assets/content_layout.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/util/file_utils.h"

namespace vorqa::framework {
namespace {

/// The callback is a copy, since it may request its URL again and so replace itself.
template <class Callback, class... Args>
void Notify(const DownloadInfo& info, Callback callback, const Args&... args) {
  if (callback && !info.callbackObject.IsStale()) callback(args...);
}

}  // namespace

void AssetBundleDownload::RequestAssetBundleAsync(DownloadInfo info) {
  if (!IsPlainFileName(info.abName)) {
    LogError("The bundle name \"{}\" is refused: it is no plain file name", info.abName);
    Notify(info, info.downloadErrorCallback, "BadName");
    return;
  }
  const auto [entry, isNew] = downloadRequesting_.try_emplace(info.url);
  if (isNew) {
    downloadRequesterQueue_.push_back(info.url);
  } else {
    // The file name stays that of the first request, so a repeat for the same URL cannot change
    // where the download is stored.
    info.abName = entry->second.abName;
  }
  entry->second = std::move(info);
}

void AssetBundleDownload::Update() {
  // Goes backwards so that erasing an entry leaves the indexes still to visit valid.
  for (auto index = std::ssize(downloadingWebRequester_) - 1; index >= 0; --index) {
    const auto [url, transfer] = downloadingWebRequester_[index];
    if (!transfer->IsDone()) {
      const DownloadInfo& info = downloadRequesting_.at(url);
      Notify(info, info.downloadingCallback, transfer->Progress());
      continue;
    }
    downloadingWebRequester_.erase(downloadingWebRequester_.begin() + index);
    // The entry leaves the map before a final callback runs, so that callback can request the same
    // URL again and have it queued as new.
    const DownloadInfo info = std::move(downloadRequesting_.extract(url).mapped());
    if (transfer->response().ok()) return Complete(info, transfer->response());  // one file a frame
    Notify(info, info.downloadErrorCallback, "NetworkError");
  }
  StartQueued();
}

void AssetBundleDownload::Complete(const DownloadInfo& info, const HttpResponse& response) {
  const auto file = AssetBundleUtility::GetPersistentDataPath(
      info.abName + std::string(content_layout::kBundleSuffix));
  if (!FileUtils::SafeWriteAllBytes(file, response.body)) {
    Notify(info, info.downloadErrorCallback, "WriteError");
    return;
  }
  Notify(info, info.downloadEndCallback);
  if (info.completeCommand) SendCommand(*info.completeCommand);
}

// Fills the free slots: with 8 running and 5 queued, two start and three stay in the queue.
void AssetBundleDownload::StartQueued() {
  for (; !downloadRequesterQueue_.empty() &&
         downloadingWebRequester_.size() < MAX_ASSETBUNDLE_DOWNLOAD_NUM;
       downloadRequesterQueue_.pop_front()) {
    downloadingWebRequester_.push_back({downloadRequesterQueue_.front(),
                                        GetHttp().Send({.url = downloadRequesterQueue_.front()})});
  }
}

}  // namespace vorqa::framework
