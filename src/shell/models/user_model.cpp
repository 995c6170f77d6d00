/*
 * Restores who the player is and what ads have earned, and counts launches. OnInit settles the
 * device id and plans first, then the launch number, then the rewards. Later changes to the reward
 * count and the unlocked backgrounds are written to storage as they happen.
 */
#include "shell/models/user_model.h"

#include <algorithm>

#include "framework/util/time_utils.h"
#include "services/platform/platform.h"
#include "shell/storage/storage_utillity.h"

namespace vorqa::shell {

namespace {

/// The background that a new player starts with.
constexpr int kFirstUnlockedBg = 57;

}  // namespace

void UserModel::OnInit() {
  LoadIdentity();
  const StorageUtillity* storage = GetUtility<StorageUtillity>();
  // A lost count must not pass for a first launch, which would replace the chosen background.
  const int knownLaunches = FirstLaunchTime.Value() != 0 ? 1 : 0;
  // A new player gets max(0, 0) + 1 = 1, and a stored 7 becomes 8. If the count is lost but the
  // first launch time is known, max(0, 1) + 1 gives 2.
  LaunchGameNum = std::max(storage->LoadCount(StorageKeys::LaunchGameNum), knownLaunches) + 1;
  storage->SaveInt(StorageKeys::LaunchGameNum, LaunchGameNum);
  // This must come after the count is worked out, since a time set earlier would make a first
  // launch look like a second.
  if (LaunchGameNum == 1) FirstLaunchTime.SetValue(static_cast<float>(TimeUtils::GetCurTimeNum()));
  RewardAdCount = storage->LoadCount(StorageKeys::RewardAdsCount);
  AdRewardUnlockBg =
      storage->LoadJson(StorageKeys::AdRewardUnlockBg, std::vector{kFirstUnlockedBg});
}

void UserModel::LoadIdentity() {
  const StorageUtillity* storage = GetUtility<StorageUtillity>();
  const services::Platform& platform = services::Platform::Instance();
  DeviceId = storage->LoadString(StorageKeys::DeviceId);
  // The platform is asked only while no id is stored; from then on the saved id is used, even if
  // the platform would give another.
  if (DeviceId.empty()) {
    DeviceId = platform.DeviceId();
    storage->SaveString(StorageKeys::DeviceId, DeviceId);
  }
  // Zero means that no plan is stored yet. A plan once saved wins over the fresh one, so a device
  // keeps its plan between launches.
  const auto loadPlan = [storage](const char* key, services::DevicePlan fresh) {
    if (storage->LoadInt(key) == 0) storage->SaveInt(key, static_cast<int>(fresh));
    return storage->LoadInt(key);
  };
  // Both plans are derived from DeviceId, so it has to be settled above.
  DevicePlan = loadPlan(StorageKeys::DevicePlan, platform.GetDevicePlan(DeviceId));
  DevicePlan2 = loadPlan(StorageKeys::DevicePlan2, platform.GetDevicePlan2(DeviceId));
}

void UserModel::AddAndSaveRewardAdCount() {
  GetUtility<StorageUtillity>()->SaveInt(StorageKeys::RewardAdsCount, ++RewardAdCount);
}

// Returns false for a background that is already unlocked, which keeps the list free of duplicates
// and skips the write.
bool UserModel::AddAdRewardBg(int unlockId) {
  if (IsAdRewardBgUnlock(unlockId)) return false;
  AdRewardUnlockBg.push_back(unlockId);
  GetUtility<StorageUtillity>()->SaveJson(StorageKeys::AdRewardUnlockBg, AdRewardUnlockBg);
  return true;
}

bool UserModel::IsAdRewardBgUnlock(int id) const {
  return std::ranges::find(AdRewardUnlockBg, id) != AdRewardUnlockBg.end();
}

}  // namespace vorqa::shell
