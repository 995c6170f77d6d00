/*
 * Answers questions from the models and the downloaded files; ShowRateUsQuery also clears the flag
 * it reads.
 */
#include "shell/commands/player_queries.h"

#include "framework/resources/asset_bundle_utility.h"
#include "framework/util/time_utils.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"

namespace vorqa::shell {

int GetPlayerLunchCountQuery::OnDo() { return GetModel<UserModel>()->LaunchGameNum; }

bool IsFirstDayQuery::OnDo() {
  constexpr float kSecondsInADay = 86'400;
  const auto now = static_cast<float>(TimeUtils::GetCurTimeNum());
  // At exactly 86,400 seconds the first day is over. A clock set back to before the first launch
  // gives a negative difference, which still counts as the first day.
  return now - GetModel<UserModel>()->FirstLaunchTime < kSecondsInADay;
}

bool ShowRateUsQuery::OnDo() { return std::exchange(GetModel<HallModel>()->ShowRateUs, false); }

bool CheckExistAssetsBundleQuery::OnDo() {
  return AssetBundleUtility::CheckPersistentFileExsits(abName + ".ab");
}

}  // namespace vorqa::shell
