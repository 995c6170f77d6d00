#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/roles.h"
#include "spider/model/level_files.h"

namespace vorqa::spider {

/// The level files, the current deal, and the player's way through the fixed and the guide deals.
/// Every change is saved at once.
class SpiderLevelModel final : public AbstractModel {
 public:
  std::string curLevelCfgName;
  int curLevelIndex = 0;
  /// The current deal as the debug panel shows it.
  shell::CurLevelConfig CurLevel;
  /// What the player used during the current deal, for its report.
  shell::SpiderLevelStatisticData curLevelStatisticData;

  /// How many fixed deals have been dealt.
  int SpiderCurFixedLevel = 0;
  /// Deals started since installation, and since launch.
  int TotalLevels = 0;
  int PlayLevels = 0;

  void SetLevelCfg(std::string fileName, shell::LevelConfig config);
  /// A file that is not loaded has no deals.
  const shell::LevelConfig& GetLevelCfgByFileName(std::string_view fileName) const;

  /// The type of the next deal when the player asks for `wanted` (NEW or RANDOM): the fixed deals
  /// and then the guide deals come first.
  SPIDER_DELA_CFG_TYPE ChooseDealType(int suitCount, SPIDER_DELA_CFG_TYPE wanted) const;
  bool IsFixLevelComplete() const;
  void FixLevelChange();
  /// Whether the first fixed deal is the newest, during which every operation is reported.
  bool IsOnFirstFixedLevel() const { return SpiderCurFixedLevel == 1; }
  bool IsGuideLevelComplete(int suitCount) const;
  /// A random one of the guide deals not dealt yet; 0 when there is none.
  int GetCurGuideLevelIndex(int suitCount) const;
  void GuideLevelRecord(int suitCount, const std::string& level);

  /// Makes a deal the current one.
  void SaveCurLevel(const std::string& fileName, int index);
  void SetCurLevelArry(const std::string& levelArry);
  const std::string& GetCurLevelArry() const { return curLevelArry_; }
  void PlayerLevelAdd();

  /// Zeroes the four usage counters.
  void ResetLevelStatisticData();
  void SetEnterMode(shell::SOLITAIRE_ENTRY_TYPE type);
  void SetStartData();
  void SetEndData();
  void AddHint() { Count(curLevelStatisticData.hint); }
  void AddDead() { Count(curLevelStatisticData.deadend); }
  void AddWand() { Count(curLevelStatisticData.magicwand); }
  void AddUndo() { Count(curLevelStatisticData.undo); }

 private:
  void OnInit() override;
  void SetCurLevel(std::string version, bool isDaily);
  const std::vector<std::string>& GuideDeals(int suitCount) const;
  void Count(int& counter);
  void SaveLevelStatisticData();

  std::map<std::string, shell::LevelConfig, std::less<>> levelConfigs_;
  std::string curLevelArry_;
  /// The guide deals already dealt, by suit count.
  std::map<int, std::vector<std::string>> guideLevelsComplete_;
};

}  // namespace vorqa::spider
