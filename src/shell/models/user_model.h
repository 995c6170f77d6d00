#pragma once

#include <string>
#include <vector>

#include "framework/core/property.h"
#include "framework/core/roles.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::shell {

/// The device's identity, its login and its counters.
class UserModel final : public AbstractModel {
 public:
  bool IsUserLogin() const { return !Sessionid.empty(); }
  void AddAndSaveRewardAdCount();
  /// Unlocks a background; false when it was unlocked already.
  bool AddAdRewardBg(int unlockId);
  bool IsAdRewardBgUnlock(int id) const;

  std::string DeviceId;
  // The device's test groups, 1 or 2.
  int DevicePlan = 0;
  int DevicePlan2 = 0;
  /// 1 on the first launch.
  int LaunchGameNum = 0;
  /// A time number, to the precision of the float that it is stored as.
  PlayerPrefsFloatProperty FirstLaunchTime{StorageKeys::FirstLaunchTime};
  /// The player chose to rate the game, and is not asked again.
  PlayerPrefsBooleanProperty OpenRateUs{StorageKeys::OpenRateUs};
  /// How many rewarded ads were watched.
  int RewardAdCount = 0;
  std::vector<int> AdRewardUnlockBg;
  // The journey photos in use as background and card back; empty for none.
  PlayerPrefsStringProperty PlayerTempPushMapBg{StorageKeys::PlayerTempPushMapBg};
  PlayerPrefsStringProperty PlayerTempPushMapCardBack{StorageKeys::PlayerTempPushMapCardBack};

  // Not stored: the services give these anew at every launch.
  std::string Sessionid;
  int Userid = 0;
  std::string AdID;
  std::string MessagingToken;       ///< Waits here until the login.
  std::string MessagingNotifyData;  ///< A push message's JSON; waits here until the login.

 private:
  void OnInit() override;
  void LoadIdentity();
};

}  // namespace vorqa::shell
