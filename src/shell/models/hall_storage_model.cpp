/*
 * Translates between typed values and the key-value storage. Each setting has a load and a save
 * that share one key, and the load also supplies the value for a key that was never written.
 * Statistics are driven by two tables instead, one for whole numbers and one for fractions, which
 * loading and saving both walk. Nothing is cached here, so every call goes to StorageUtillity.
 */
#include "shell/models/hall_storage_model.h"

#include <string>
#include <utility>

#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::shell {

namespace {

using namespace StorageKeys;
using namespace SpiderStaKeys;

// Each row ties a key prefix to the field it stores. A row added here is loaded and saved without
// further code; a changed prefix would leave the values stored so far unread.
constexpr std::pair<const char*, int StatisticsData::*> kCounts[] = {
    {SpStaGameWon, &StatisticsData::GamesWon},
    {SpStaGamePlayed, &StatisticsData::GamesPlayed},
    {SpStaFewestMoves, &StatisticsData::FewestMoves},
    {SpStaAvgMoves, &StatisticsData::AvgMoves},
    {SpStaTotalMoves, &StatisticsData::TotalMoves},
    {SpStaScore, &StatisticsData::Score}};

// These are kept apart from the counts because a member pointer has one type, and because floats
// are loaded and checked differently.
constexpr std::pair<const char*, float StatisticsData::*> kMeasures[] = {
    {SpStaWinRate, &StatisticsData::WinRate},
    {SpStaFastestWin, &StatisticsData::FastestWin},
    {SpStaAvgTime, &StatisticsData::AvgTimeWin},
    {SpStaTotalTimeToWin, &StatisticsData::TotalTimeToWin}};

// The utility is looked up on each call and dereferenced unchecked, so it must be registered
// before the first load or save.
const StorageUtillity& Store() { return *HallStorageModel::GetUtility<StorageUtillity>(); }

}  // namespace

// The defaults in this group match the initial values of HallModel's fields, so a new player gets
// the same settings either way.
bool HallStorageModel::LoadADSSet() { return Store().LoadBool(SetViewAds, true); }
void HallStorageModel::SaveADSSet(bool value) { Store().SaveBool(SetViewAds, value); }

bool HallStorageModel::LoadMovesSet() { return Store().LoadBool(SetViewMoves, true); }
void HallStorageModel::SaveMovesSet(bool value) { Store().SaveBool(SetViewMoves, value); }

bool HallStorageModel::LoadRightHandSet() { return Store().LoadBool(SetViewRighthand, true); }
void HallStorageModel::SaveRightHandSet(bool value) { Store().SaveBool(SetViewRighthand, value); }

// This is an index into SpiderSuitTypeToCountMap, not a suit count, and it is returned as stored.
// HallModel checks its range.
int HallStorageModel::LoadSpiderSuitType() { return Store().LoadInt(SpiderSuitType); }
void HallStorageModel::SaveSpiderSuitType(int value) { Store().SaveInt(SpiderSuitType, value); }

bool HallStorageModel::LoadDownloadTipToggle() { return Store().LoadBool(DownloadTip, true); }
void HallStorageModel::SaveDownloadTipToggle(bool value) { Store().SaveBool(DownloadTip, value); }

bool HallStorageModel::LoadPrivacyCheck() { return Store().LoadBool(PrivacyCheck); }
void HallStorageModel::SavePrivacyCheck(bool value) { Store().SaveBool(PrivacyCheck, value); }

// NowMainBgId is the storage key here, not HallModel's field of the same name. Theme ids default
// to 1, as they do in HallModel.
int HallStorageModel::LoadNowMainBg() { return Store().LoadInt(NowMainBgId, 1); }
void HallStorageModel::SaveNowMainBg(int value) { Store().SaveInt(NowMainBgId, value); }

int HallStorageModel::LoadNowCardBackId() { return Store().LoadInt(NowCardBackId, 1); }
void HallStorageModel::SaveNowCardBackId(int value) { Store().SaveInt(NowCardBackId, value); }

int HallStorageModel::LoadNowCardFaceId() { return Store().LoadInt(NowCardFaceId, 1); }
void HallStorageModel::SaveNowCardFaceId(int value) { Store().SaveInt(NowCardFaceId, value); }

bool HallStorageModel::LoadFreeMagic() { return Store().LoadBool(FreeMagic); }
void HallStorageModel::SaveFreeMagic(bool value) { Store().SaveBool(FreeMagic, value); }

int HallStorageModel::LoadInterstitialAdPlayed() { return Store().LoadCount(InterstitialAdPlayed); }
// The value replaces the stored one, so the caller passes the new total and not an increment.
void HallStorageModel::SaveInterstitialAdPlayed(int value) {
  Store().SaveInt(InterstitialAdPlayed, value);
}

int HallStorageModel::LoadPlayerFirstDayPlayedTime() {
  return Store().LoadCount(PlayerFirstDayPlayedTime);
}
void HallStorageModel::SavePlayerFirstDayPlayedTime(int value) {
  Store().SaveInt(PlayerFirstDayPlayedTime, value);
}

// All days share one key, so saving after one day's change writes the whole map, and a partial map
// would drop the other days.
DailyMap HallStorageModel::LoadSpiderDailyChallenge() {
  return Store().LoadJson<DailyMap>(SpiderDailyChallengeList);
}
void HallStorageModel::SaveSpiderDailyChallenge(const DailyMap& days) {
  Store().SaveJson(SpiderDailyChallengeList, days);
}

// The suit count itself ends each key: for four suits, SpStaGameWon is followed by "4". An index
// in its place would read another suit count's numbers or none.
StatisticsData HallStorageModel::LoadStatisticsInfo(int suitCount) {
  const std::string suffix = std::to_string(suitCount);
  StatisticsData data;
  for (const auto& [key, field] : kCounts)
    data.*field = Store().LoadCount(key + suffix, data.*field);
  for (const auto& [key, field] : kMeasures) {
    // The field's initial value serves twice, as the default for a missing key and as the
    // replacement when PlausibleOr turns the stored number down.
    data.*field = PlausibleOr(Store().LoadFloat(key + suffix, data.*field), data.*field);
  }
  return data;
}

// The suffix must be built just as in LoadStatisticsInfo. Each field is written under its own key,
// so a save that is cut short can leave old and new figures side by side.
void HallStorageModel::SaveStatisticsInfo(int suitCount, const StatisticsData& data) {
  const std::string suffix = std::to_string(suitCount);
  for (const auto& [key, field] : kCounts) Store().SaveInt(key + suffix, data.*field);
  for (const auto& [key, field] : kMeasures) Store().SaveFloat(key + suffix, data.*field);
}

}  // namespace vorqa::shell
