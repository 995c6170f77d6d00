/*
 * Keeps the journey's progress: the wins still needed to unlock it, the levels completed, and the
 * photos known and unlocked. OnInit restores the saved state; InitPushMapConfigData then takes the
 * configuration and counts the levels whose bundles are present. Wins first run down the unlock
 * counter in ReduceUnlockPushMapNeedLevel, and CurMapLevelComplete advances the journey itself.
 * Progress and unlocked photos are stored separately, so a change to either needs its own save.
 */
#include "themes/journey/push_map_activity_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/resources/res_load.h"
#include "framework/util/time_utils.h"
#include "shell/commands/player_queries.h"
#include "shell/storage/storage_utillity.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::themes {

using shell::StorageUtillity;

namespace {

constexpr char PUSH_MAP_USER_DATA[] = "PUSH_MAP_USER_DATA";
constexpr char UNLOCK_IMG_IDS[] = "UNLOCK_IMG_IDS";

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// Keeps the order of first arrival, so refreshing the lists again neither reorders nor doubles
// them.
void AddOnce(std::vector<std::string>& list, const std::string& item) {
  if (!Contains(list, item)) list.push_back(item);
}

// True for a group that needs no bundles.
bool IsLoaded(const PushMapLevelGroupData& group) {
  return std::ranges::all_of(group.remoteAb, [](const auto& bundle) {
    return ResLoad::Instance().IsLoadAssetBundle(bundle.first + ".ab");
  });
}

}  // namespace

void PushMapActivityModel::OnInit() {
  const StorageUtillity* storage = GetUtility<StorageUtillity>();
  pushMapUserData_ = storage->LoadJson<std::optional<PushMapUserData>>(PUSH_MAP_USER_DATA);
  if (pushMapUserData_) pushMapUserData_->completeLevel = shell::PlausibleOr(completeLevel());
  // A damaged counter neither locks a journey that has begun nor asks for more wins than usual.
  const int mostWinsNeeded = pushMapUserData_ ? 0 : kWinsToUnlock;
  // The counter is lowered but not raised here: with a saved record anything above 0 becomes 0,
  // without one anything above kWinsToUnlock becomes kWinsToUnlock.
  if (unlockPushMapNeedLevel > mostWinsNeeded) unlockPushMapNeedLevel.SetValue(mostWinsNeeded);
  unlockImgIds_ = storage->LoadJson<std::vector<std::string>>(UNLOCK_IMG_IDS);
  const std::string newest = unlockImgIds_.empty() ? DEFAULT_UNLOCK_IMG_ID : unlockImgIds_.back();
  // Fills in just the empty values, without notifying listeners.
  for (PlayerPrefsStringProperty* photo : {&curPushMapBgId, &lastUnlockImgId})
    if (photo->Value().empty()) photo->SetValueWithoutEvent(newest);
}

void PushMapActivityModel::InitPushMapConfigData(PushMapConfigData config) {
  pushMapConfigData_ = std::move(config);
  LogInfo("pushMap_1");
  for (const auto& [id, map] : pushMapConfigData_.actData) {
    LogInfo("pushMap_2 {}", id);
    // Photos are listed as soon as their group is downloaded, whereas RefreshMaxLevel counts
    // levels only if the bundles are loaded as well.
    for (const PushMapLevelGroupData& group : map.levelGroup)
      if (CheckRemoteAbDownloaded(group)) RefreshAllImgs(group);
  }
  RefreshMaxLevel();
  // An unlocked journey whose record is unreadable would never advance again.
  if (IsPushMapUnlocked()) InitUserData();
}

void PushMapActivityModel::RefreshMaxLevel() {
  maxPushMapLevel_ = 0;
  // CheckRemoteAbDownloaded queues the missing bundles again in the loop below; without this they
  // would pile up with each pass.
  waitDownLoadAbData_.clear();
  for (const auto& [id, map] : pushMapConfigData_.actData) {
    for (const PushMapLevelGroupData& group : map.levelGroup) {
      // A later group counts even while an earlier one is missing.
      if (!CheckRemoteAbDownloaded(group) || !IsLoaded(group)) continue;
      RefreshAllImgs(group);
      // Groups of 10, 20 and 15 levels with the second one missing give 25.
      maxPushMapLevel_ += group.levelCount;
    }
  }
}

bool PushMapActivityModel::CheckRemoteAbDownloaded(const PushMapLevelGroupData& group) {
  bool complete = true;
  // Goes on after a missing bundle, so that all of the group's missing ones are queued. Besides
  // answering, the method thus changes both download lists.
  for (const auto& [name, url] : group.remoteAb) {
    if (SendQuery<shell::CheckExistAssetsBundleQuery>(name)) {
      AddOnce(alreadyDownloadedAb_, name);
    } else {
      waitDownLoadAbData_.push_back({name, url});
      complete = false;
    }
  }
  return complete;
}

void PushMapActivityModel::RefreshAllImgs(const PushMapLevelGroupData& group) {
  for (std::size_t i = 0; i < group.imgIds.size(); ++i) {
    AddOnce(allImgs_, group.imgIds[i]);
    // imgLevel needs an entry for each photo, or at() throws. A level that already has a photo
    // keeps it.
    imgLevelMap_.emplace(group.imgLevel.at(i), group.imgIds[i]);
  }
}

void PushMapActivityModel::InitUserData() {
  // An existing record is left alone. Without a configuration nothing is created, so a journey
  // unlocked before the configuration arrives gets its record from InitPushMapConfigData.
  if (pushMapUserData_ || pushMapConfigData_.actData.empty()) return;
  const SinglePushMapData& map = pushMapConfigData_.actData.begin()->second;
  const std::int64_t now = TimeUtils::GetCurTimeNum();
  pushMapUserData_ = PushMapUserData{
      .curMapId = map.id, .curMapStartTimePoint = now, .curMapEndTimePoint = now + map.lt};
  SaveUserData();
}

void PushMapActivityModel::SaveUserData() const {
  GetUtility<StorageUtillity>()->SaveJson(PUSH_MAP_USER_DATA, pushMapUserData_);
}

void PushMapActivityModel::SaveUnlockImg() const {
  GetUtility<StorageUtillity>()->SaveJson(UNLOCK_IMG_IDS, unlockImgIds_);
}

void PushMapActivityModel::ReduceUnlockPushMapNeedLevel() {
  if (IsPushMapUnlocked()) return;
  unlockPushMapNeedLevel.SetValue(unlockPushMapNeedLevel - 1);
  // Only the win that brings the counter down to the unlock gets past this line, so what follows
  // happens once per unlocking.
  if (!IsPushMapUnlocked()) return;
  InitUserData();
  AddUnlockImgs(DEFAULT_UNLOCK_IMG_ID);
  needShowPushMapUnlockTip.SetValue(true);
  curPushMapBgId.SetValue(DEFAULT_UNLOCK_IMG_ID);
}

void PushMapActivityModel::AddPushMapEnterTime() {
  pushMapEnterTime.SetValue(shell::PlausibleOr(pushMapEnterTime.Value()) + 1);
}

void PushMapActivityModel::CurMapLevelComplete() {
  // Once all levels are complete the count stays put, so the clear report below comes from the win
  // that finishes the last level and not from later ones.
  if (!pushMapUserData_ || IsAllLevelComplete()) return;
  ++pushMapUserData_->completeLevel;
  needShowTweenCompleteLevel.SetValue(true);
  SaveUserData();
  if (IsAllLevelComplete()) SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::clear);
}

void PushMapActivityModel::TakeBackLevel() {
  // Keeps the count from falling below 1.
  if (completeLevel() < 2) return;
  // Looked up before the count drops, because the photo belongs to the level being taken back.
  // Going from 5 to 4 removes the photo of level 5, if it has one, and the one unlocked before it
  // becomes the last again.
  if (const std::string photo = GetLevelImg(completeLevel()); !photo.empty()) {
    std::erase(unlockImgIds_, photo);
    lastUnlockImgId.SetValue(unlockImgIds_.empty() ? DEFAULT_UNLOCK_IMG_ID : unlockImgIds_.back());
    SaveUnlockImg();
    ClearWaitShowPhoto();
    ClearNeedShowTweenCompleteLevelState();
  }
  --pushMapUserData_->completeLevel;
  SaveUserData();
}

int PushMapActivityModel::GetCurTargetLevel() const {
  // With 25 levels, 24 completed gives 25, and so does 25 completed, rather than a level 26.
  return IsAllLevelComplete() ? maxPushMapLevel_ : completeLevel() + 1;
}

bool PushMapActivityModel::IsPhotoUnlock(const std::string& id) const {
  return Contains(unlockImgIds_, id);
}

void PushMapActivityModel::AddUnlockImgs(const std::string& id) {
  // GetLevelImg returns an empty string for a level without a photo, so its result can be passed
  // on directly. A photo already unlocked is neither revealed nor reported again.
  if (id.empty() || IsPhotoUnlock(id)) return;
  unlockImgIds_.push_back(id);
  lastUnlockImgId.SetValue(id);
  SaveUnlockImg();
  // Set after the photo has joined the list and been saved, so that IsPhotoUnlock already holds
  // for it. The count reported below includes it.
  waitShowPhoto.SetValue(id);
  SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::reward,
                                         static_cast<int>(unlockImgIds_.size()));
}

std::string PushMapActivityModel::GetLevelImg(int level) const {
  const auto found = imgLevelMap_.find(level);
  return found == imgLevelMap_.end() ? "" : found->second;
}

std::optional<int> PushMapActivityModel::GetImgLevel(const std::string& id) const {
  // Searches the map by value, as it is keyed by level; a photo tied to no level gives nullopt.
  for (const auto& [level, photo] : imgLevelMap_)
    if (photo == id) return level;
  return std::nullopt;
}

}  // namespace vorqa::themes
