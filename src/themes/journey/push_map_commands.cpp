/*
 * Runs the journey's start-up, its chain of bundle downloads, the counting of wins and the photo
 * backgrounds, all on the one shared PushMapActivityModel. The bundles on disk are loaded first,
 * then the missing ones are requested one by one, and each arrival that loads well recounts the
 * levels and asks for the next. Commands with both handlers decide in HandleModelData and keep the
 * answer in a field for HandleEvent, so they need the handlers to run in that order.
 */
#include "themes/journey/push_map_commands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/resources/asset_bundle_download.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "services/images/load_image_mgr.h"
#include "shell/events/theme_events.h"
#include "shell/events/web_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/models/user_model.h"
#include "shell/storage/config_utillity.h"
#include "shell/tables/panel_res.h"
#include "spider/model/spider_game_model.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::themes {

using namespace shell;

namespace {

constexpr char kConfigName[] = "pushMapConfig";
/// Far beyond any real group, and low enough for the map to be built.
constexpr int kMaxLevelsInGroup = 10'000;
/// The theme id that stands for a journey photo.
constexpr int kNoTheme = -1;

PushMapActivityModel& Journey() { return *ICanGetModel::GetModel<PushMapActivityModel>(); }

// The two photo lists are parallel, entry by entry, so lists of different lengths would leave a
// level without its photo. A count of 0 passes, as does exactly 10,000.
bool IsValidGroup(const PushMapLevelGroupData& group) {
  return group.levelCount >= 0 && group.levelCount <= kMaxLevelsInGroup &&
         group.imgLevel.size() == group.imgIds.size();
}

// Emptiness needs its own tests, because all_of is true for an empty range. One bad group rejects
// the whole configuration.
bool IsValidConfig(const PushMapConfigData& config) {
  return !config.actData.empty() && std::ranges::all_of(config.actData, [](const auto& entry) {
    const auto& groups = entry.second.levelGroup;
    return !groups.empty() && std::ranges::all_of(groups, IsValidGroup);
  });
}

/// Removes a bundle that has failed to load, so that it counts as missing and is fetched again.
/// Tells whether it had failed.
bool DiscardIfDamaged(const std::string& file) {
  // A bundle that has not been loaded yet looks just like a damaged one here, so call this only
  // once a load attempt has ended; otherwise a good file would be deleted.
  if (ResLoad::Instance().IsLoadAssetBundle(file)) return false;
  LogWarning("The journey's download {} is damaged and will be fetched again", file);
  std::error_code ignored;  // one that cannot be removed merely keeps its group out
  std::filesystem::remove(AssetBundleUtility::GetPersistentDataPath(file), ignored);
  return true;
}

void OnLevelGroupBundleLoaded(const std::string& file) {
  // The discard comes before the recount, so that the model already finds the damaged file gone.
  const bool isDamaged = DiscardIfDamaged(file);
  Journey().RefreshMaxLevel();
  // Asking again at once would only bring the same file, over and over.
  if (isDamaged) return;
  // New levels are announced only when nothing is missing any more. If three bundles arrive in
  // turn, the first two merely request the next one, and the third sets the flag and sends the
  // event.
  if (!Journey().waitDownLoadAbData().empty())
    return ICanSendCommand::SendCommand<CheckDownloadNextLevelGroupAssetCommand>();
  Journey().haveNewPhotoLevel.SetValue(true);
  ICanSendEvent::SendEvent<PushMapHaveNewPhotoLevelEvent>();
}

}  // namespace

void InitPushMapCommand::HandleModelData() {
  Journey().InitPushMapConfigData(
      GetUtility<ConfigUtillity>()->LoadConfig<PushMapConfigData>(kConfigName, IsValidConfig));
}

Routine LoadDownloadedLevelGroups() {
  // This is a copy because the routine is suspended between loads, and a recount in the meantime
  // may change the model's list.
  const std::vector<std::string> names = Journey().alreadyDownloadedAb();
  for (const std::string& name : names) {
    const std::string file = name + ".ab";
    AssetBundleManager::Instance().SetAssetBundleResident(file, true);
    co_await ResLoad::Instance().LoaderAssetBundleAsync(file);
    DiscardIfDamaged(file);
  }
  // One recount after all loads is enough. It has to precede the command, which reads the list of
  // missing bundles, including those just discarded.
  Journey().RefreshMaxLevel();
  ICanSendCommand::SendCommand<CheckDownloadNextLevelGroupAssetCommand>();
}

// Starts at most one download per call. If the first of two missing bundles is on its way, this
// call requests the second; if both are, it does nothing.
void CheckDownloadNextLevelGroupAssetCommand::HandleModelData() {
  for (const auto& [name, url] : Journey().waitDownLoadAbData()) {
    AssetBundleDownload& downloader = AssetBundleDownload::Instance();
    if (downloader.IsAssetDownloading(url)) continue;
    const std::string file = name + ".ab";
    LogInfo("PushMap {}  开始下载", file);
    AssetBundleManager::Instance().SetAssetBundleResident(file, true);
    // The file name is captured by value, since the callbacks run after this function has
    // returned.
    const auto load = [file] {
      ResLoad::Instance().LoadAssetBundleAsync(file, [file] { OnLevelGroupBundleLoaded(file); });
    };
    return downloader.RequestAssetBundleAsync(
        {.abName = name, .url = url, .downloadEndCallback = load});
  }
}

void ReduceUnlockPushMapNeedLevelCommand::HandleModelData() {
  // Read before the count changes: 1 means that this win is the last one needed. Read afterwards,
  // it could not tell this win from later ones.
  unlockPushMap_ = Journey().unlockPushMapNeedLevel == 1;
  Journey().ReduceUnlockPushMapNeedLevel();
  LogInfo("PushMapEntrance {}", Journey().unlockPushMapNeedLevel.Value());
}

void ReduceUnlockPushMapNeedLevelCommand::HandleEvent() {
  if (!unlockPushMap_) return;
  SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::unlock);
  SendEvent<PushMapUnlockEvent>();
  UIKit::Preload(PanelRes::PREFAB_PUSH_MAP_TIP_PANEL);
}

void CheckOpenPushMapUnlockTipCommand::HandleModelData() {
  openPushMapTip_ = Journey().needShowPushMapUnlockTip;
  // The stored flag is cleared here and the field keeps its old value for HandleEvent, so the tip
  // opens once.
  if (openPushMapTip_) Journey().needShowPushMapUnlockTip.SetValue(false);
}

void CheckOpenPushMapUnlockTipCommand::HandleEvent() {
  if (openPushMapTip_)
    UIKit::OpenPanel(PanelRes::PREFAB_PUSH_MAP_TIP_PANEL, {.level = UILevel::PopUI});
}

void CurPushMapLevelCompleteCommand::HandleModelData() {
  // The level is counted first, because the photo is looked up by the new count: going from 4 to 5
  // unlocks the photo of level 5.
  Journey().CurMapLevelComplete();
  if (const std::string photo = Journey().GetLevelImg(Journey().completeLevel()); !photo.empty()) {
    Journey().AddUnlockImgs(photo);
    Journey().curPushMapBgId.SetValue(photo);
  }
  // Sent after every win, with or without a photo, which also retries a download that failed or
  // was damaged earlier.
  SendCommand<CheckDownloadNextLevelGroupAssetCommand>();
}

void AddEnterPushMapTimeCommand::HandleModelData() { Journey().AddPushMapEnterTime(); }

void CheckSetPushMapCommand::HandleModelData() {
  if (!GetModel<spider::SpiderGameModel>()->IsPushMapLevel()) return;
  SendEvent(MainBgTempChangeEvent{.imgId = Journey().GetCurBgOrBackImgId(),
                                  .configName = services::LoadImageMgr::PHOTO_BG_CFG});
}

void SetPushMapAsClassicBgCommand::HandleModelData() {
  UserModel* user = GetModel<UserModel>();
  user->PlayerTempPushMapBg.SetValue(imgId_);
  user->PlayerTempPushMapCardBack.SetValue(imgId_);
  HallModel* hall = GetModel<HallModel>();
  // Both the live ids and the stored ones are replaced. Card back cells have keys from 1 up, so
  // none of them matches -1 and shows as chosen.
  hall->NowMainBgId = kNoTheme;
  hall->NowCardbackId = kNoTheme;
  HallStorageModel::SaveNowMainBg(kNoTheme);
  HallStorageModel::SaveNowCardBackId(kNoTheme);
}

void SetPushMapAsClassicBgCommand::HandleEvent() {
  SendEvent<MainBgUpdate>();
  SendEvent<ChangePushMapPhotoBgEvent>();
  SendEvent<ChangePushMapPhotoCardBackEvent>();
}

void ReportPushMapEventCommand::HandleEvent() {
  // A won deal is reported as type 5 with extra 1. The step is 0 while there is no stored
  // progress.
  SendEvent(WebJourneyReportEvent{.entrytime = Journey().pushMapEnterTime,
                                  .step = Journey().completeLevel(),
                                  .type = static_cast<int>(type_),
                                  .extra1 = extra_});
}

}  // namespace vorqa::themes
