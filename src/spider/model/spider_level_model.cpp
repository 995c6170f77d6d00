/*
 * Decides which kind of deal comes next and remembers what was dealt. SetLevelCfg puts the level
 * files in; ChooseDealType compares them with the saved progress, which FixLevelChange and
 * GuideLevelRecord move on. An unloaded file reads as an empty list, which the completeness checks
 * take as nothing left to deal.
 */
#include "spider/model/spider_level_model.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "framework/util/time_utils.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::spider {

using shell::StorageUtillity;
namespace StorageKeys = shell::StorageKeys;

namespace {

auto GuideKey(int suitCount) {
  // Expects 1 or 2; both callers keep to the counts that OnInit enters.
  return suitCount == 1 ? StorageKeys::OneSuitGuideLevelsComplete
                        : StorageKeys::TwoSuitGuideLevelsComplete;
}

}  // namespace

void SpiderLevelModel::OnInit() {
  auto* storage = GetUtility<StorageUtillity>();
  SpiderCurFixedLevel = storage->LoadCount(StorageKeys::SpiderCurFixedLevel);
  curLevelCfgName = storage->LoadString(StorageKeys::SpiderCurLevel, "");
  curLevelIndex = storage->LoadCount(StorageKeys::SpiderCurLevelIndex);
  curLevelArry_ = storage->LoadString(StorageKeys::SpiderCurLevelArry, "");
  // SetCurLevel reads curLevelCfgName and curLevelIndex, so both have to be loaded by now.
  SetCurLevel(storage->LoadString(StorageKeys::SpiderCurLevelVersion, "1.0.0"),
              storage->LoadBool(StorageKeys::SpiderIsDaily, false));
  TotalLevels = storage->LoadCount(StorageKeys::SpiderTotalLevel, curLevelIndex);
  for (const int suitCount : {1, 2}) {
    // The entry matters even when its list is empty: the methods below take a suit count without
    // one as having no guide deals.
    guideLevelsComplete_[suitCount] =
        storage->LoadJson(GuideKey(suitCount), std::vector<std::string>());
  }
  curLevelStatisticData =
      storage->LoadJson(StorageKeys::SpiderLevelStatisticData, curLevelStatisticData);
}

void SpiderLevelModel::SetLevelCfg(std::string fileName, shell::LevelConfig config) {
  levelConfigs_.insert_or_assign(std::move(fileName), std::move(config));
}

const shell::LevelConfig& SpiderLevelModel::GetLevelCfgByFileName(std::string_view fileName) const {
  // Static, since the caller gets a reference that must outlive this call.
  static const shell::LevelConfig kNotLoaded;
  const auto found = levelConfigs_.find(fileName);
  return found == levelConfigs_.end() ? kNotLoaded : found->second;
}

SPIDER_DELA_CFG_TYPE SpiderLevelModel::ChooseDealType(int suitCount,
                                                      SPIDER_DELA_CFG_TYPE wanted) const {
  // With five fixed deals, counts 0 to 4 lead to FIEXD for one suit; at 5 the guide deals take
  // over, and after them the wanted type. Four suits have no guide entry and get the wanted type
  // at once.
  if (suitCount == 1 && !IsFixLevelComplete()) return SPIDER_DELA_CFG_TYPE::FIEXD;
  return IsGuideLevelComplete(suitCount) ? wanted : SPIDER_DELA_CFG_TYPE::GUIDE;
}

bool SpiderLevelModel::IsFixLevelComplete() const {
  return SpiderCurFixedLevel >= std::ssize(GetLevelCfgByFileName(kFixedLevels).data);
}

void SpiderLevelModel::FixLevelChange() {
  GetUtility<StorageUtillity>()->SaveInt(StorageKeys::SpiderCurFixedLevel, ++SpiderCurFixedLevel);
}

const std::vector<std::string>& SpiderLevelModel::GuideDeals(int suitCount) const {
  return GetLevelCfgByFileName(
             GetLevelFileNameByDealTypeAndSuitCount(suitCount, SPIDER_DELA_CFG_TYPE::GUIDE))
      .data;
}

bool SpiderLevelModel::IsGuideLevelComplete(int suitCount) const {
  return !guideLevelsComplete_.contains(suitCount) ||
         guideLevelsComplete_.at(suitCount).size() >= GuideDeals(suitCount).size();
}

int SpiderLevelModel::GetCurGuideLevelIndex(int suitCount) const {
  if (!guideLevelsComplete_.contains(suitCount)) return 0;
  const auto& deals = GuideDeals(suitCount);
  std::vector<int> left;
  for (int i = 0; i < std::ssize(deals); ++i) {
    // Compared by the deal's text, not its position: with deals A, B, C and B recorded, left holds
    // 0 and 2.
    if (std::ranges::count(guideLevelsComplete_.at(suitCount), deals[i]) == 0) left.push_back(i);
  }
  // 0 is also a real index; IsGuideLevelComplete tells the two cases apart.
  return left.empty() ? 0 : left[GetRandom().Int(0, std::ssize(left))];
}

void SpiderLevelModel::GuideLevelRecord(int suitCount, const std::string& level) {
  // Needed before the operator[] below, which would add an entry and so make the suit count look
  // like one with guide deals. The deal should be a new one, because completeness goes by the
  // number of records.
  if (!guideLevelsComplete_.contains(suitCount)) return;
  guideLevelsComplete_[suitCount].push_back(level);
  GetUtility<StorageUtillity>()->SaveJson(GuideKey(suitCount), guideLevelsComplete_[suitCount]);
}

void SpiderLevelModel::SaveCurLevel(const std::string& fileName, int index) {
  curLevelCfgName = fileName;
  curLevelIndex = index;
  // Runs after the two members are set, since it copies them, and before the saves, which take the
  // version and daily flag from CurLevel.
  SetCurLevel(GetLevelCfgByFileName(fileName).version, IsLevelDaily(fileName));
  auto* storage = GetUtility<StorageUtillity>();
  storage->SaveString(StorageKeys::SpiderCurLevel, fileName);
  storage->SaveInt(StorageKeys::SpiderCurLevelIndex, index);
  storage->SaveString(StorageKeys::SpiderCurLevelVersion, CurLevel.Version);
  // The game model stores its own IsDaily under this same key.
  storage->SaveBool(StorageKeys::SpiderIsDaily, CurLevel.IsDaily);
}

void SpiderLevelModel::SetCurLevel(std::string version, bool isDaily) {
  CurLevel = {.CurLevel = std::to_string(curLevelIndex),
              .FileName = curLevelCfgName,
              .Version = std::move(version),
              .IsDaily = isDaily};
}

void SpiderLevelModel::SetCurLevelArry(const std::string& levelArry) {
  curLevelArry_ = levelArry;
  GetUtility<StorageUtillity>()->SaveString(StorageKeys::SpiderCurLevelArry, levelArry);
}

void SpiderLevelModel::PlayerLevelAdd() {
  ++PlayLevels;
  GetUtility<StorageUtillity>()->SaveInt(StorageKeys::SpiderTotalLevel, ++TotalLevels);
}

void SpiderLevelModel::ResetLevelStatisticData() {
  auto& usage = curLevelStatisticData;
  // mode, startat and endat keep their values.
  usage.undo = usage.hint = usage.magicwand = usage.deadend = 0;
  SaveLevelStatisticData();
}

void SpiderLevelModel::SetEnterMode(shell::SOLITAIRE_ENTRY_TYPE type) {
  curLevelStatisticData.mode = static_cast<int>(type);
  SaveLevelStatisticData();
}

void SpiderLevelModel::SetStartData() {
  curLevelStatisticData.startat = TimeUtils::GetCurTimeNum();
  SaveLevelStatisticData();
}

void SpiderLevelModel::SetEndData() {
  curLevelStatisticData.endat = TimeUtils::GetCurTimeNum();
  SaveLevelStatisticData();
}

void SpiderLevelModel::Count(int& counter) {
  // The counter has to be a field of curLevelStatisticData, because that struct is what gets
  // saved.
  counter = shell::PlausibleOr(counter) + 1;
  SaveLevelStatisticData();
}

void SpiderLevelModel::SaveLevelStatisticData() {
  GetUtility<StorageUtillity>()->SaveJson(StorageKeys::SpiderLevelStatisticData,
                                          curLevelStatisticData);
}

}  // namespace vorqa::spider
