#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/property.h"
#include "framework/core/roles.h"
#include "themes/journey/push_map_records.h"

namespace vorqa::themes {

/// The journey: which of its levels can be played, how far the player has come, and the photos.
class PushMapActivityModel final : public AbstractModel, ICanSendCommand, ICanSendQuery {
 public:
  /// A level group's bundle that is not on disk.
  struct MissingBundle {
    std::string name;  ///< Without ".ab".
    std::string url;
  };

  /// Won deals that are still needed to unlock the journey.
  PlayerPrefsIntProperty unlockPushMapNeedLevel{"UnlockPushMapNeedLevel", kWinsToUnlock};
  /// How often the map was opened.
  PlayerPrefsIntProperty pushMapEnterTime{"pushMapEnterTime"};
  PlayerPrefsBooleanProperty haveReportPhotoCollector{"haveReportPhotoCollector"};

  // What the player has yet to be shown.
  PlayerPrefsBooleanProperty needShowPushMapUnlockTip{"needShowPushMapUnlockTip"};
  PlayerPrefsBooleanProperty needShowTweenCompleteLevel{"needShowTweenCompleteLevel"};
  PlayerPrefsBooleanProperty haveNewPhotoLevel{"haveNewPhotoLevel"};
  PlayerPrefsStringProperty waitShowPhoto{"waitShowPhoto"};

  /// The table's background in journey deals.
  PlayerPrefsStringProperty curPushMapBgId{"curPushMapBgId"};
  PlayerPrefsStringProperty lastUnlockImgId{"lastUnlockImgId"};

  // Level groups

  void InitPushMapConfigData(PushMapConfigData config);
  /// Counts the levels of every group whose bundles are on disk and loaded.
  void RefreshMaxLevel();
  /// The groups' bundles that are on disk, without ".ab".
  const std::vector<std::string>& alreadyDownloadedAb() const { return alreadyDownloadedAb_; }
  /// In track order.
  const std::vector<MissingBundle>& waitDownLoadAbData() const { return waitDownLoadAbData_; }

  // Progress

  bool IsPushMapUnlocked() const { return unlockPushMapNeedLevel <= 0; }
  /// Counts a won deal; the last one needed starts the journey with its first photo.
  void ReduceUnlockPushMapNeedLevel();
  /// Does nothing once the last playable level is complete.
  void CurMapLevelComplete();
  /// For debugging: undoes the last completed level with its photo, unless that is the first.
  void TakeBackLevel();
  bool HasUserData() const { return pushMapUserData_.has_value(); }
  int completeLevel() const { return pushMapUserData_ ? pushMapUserData_->completeLevel : 0; }
  int GetCurPushMapMaxLevel() const { return maxPushMapLevel_; }
  bool IsAllLevelComplete() const { return completeLevel() >= maxPushMapLevel_; }
  /// The level to play next; the last one again when all are complete.
  int GetCurTargetLevel() const;

  void AddPushMapEnterTime();
  void ClearNeedShowTweenCompleteLevelState() { needShowTweenCompleteLevel.SetValue(false); }
  void ClearHaveNewPhotoLevel() { haveNewPhotoLevel.SetValue(false); }
  void ClearWaitShowPhoto() { waitShowPhoto.SetValue(""); }

  // Photos

  /// Every known photo, in the album's order.
  const std::vector<std::string>& allImgs() const { return allImgs_; }
  const std::vector<std::string>& unlockImgIds() const { return unlockImgIds_; }
  bool IsPhotoUnlock(const std::string& id) const;
  /// Unlocks a photo, which then waits to be revealed.
  void AddUnlockImgs(const std::string& id);
  /// Empty for a plain level.
  std::string GetLevelImg(int level) const;
  std::optional<int> GetImgLevel(const std::string& id) const;
  const std::string& GetCurBgOrBackImgId() const { return curPushMapBgId; }

 private:
  static constexpr int kWinsToUnlock = 1;
  static constexpr int kShippedLevels = 48;

  void OnInit() override;
  bool CheckRemoteAbDownloaded(const PushMapLevelGroupData& group);
  void RefreshAllImgs(const PushMapLevelGroupData& group);
  void InitUserData();
  void SaveUserData() const;
  void SaveUnlockImg() const;

  PushMapConfigData pushMapConfigData_;
  std::optional<PushMapUserData> pushMapUserData_;  // absent until the journey is unlocked
  std::vector<std::string> unlockImgIds_;
  std::vector<std::string> allImgs_{DEFAULT_UNLOCK_IMG_ID};
  std::map<int, std::string> imgLevelMap_;
  int maxPushMapLevel_ = kShippedLevels;
  std::vector<std::string> alreadyDownloadedAb_;
  std::vector<MissingBundle> waitDownLoadAbData_;
};

}  // namespace vorqa::themes
