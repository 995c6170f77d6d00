#pragma once

#include <array>
#include <map>

#include "framework/core/property.h"
#include "framework/core/roles.h"
#include "shell/records/day_key.h"
#include "shell/records/setting_records.h"
#include "shell/records/statistics_data.h"
#include "shell/records/theme_records.h"

namespace vorqa::shell {

/// The player's state outside a running game: settings, statistics, daily results and themes.
/// Whoever changes a stored field saves it through HallStorageModel.
class HallModel final : public AbstractModel {
 public:
  static constexpr std::array<int, 3> SpiderSuitTypeToCountMap{1, 2, 4};

  static constexpr bool IsSuitType(int type) {
    return type >= 0 && type < std::ssize(SpiderSuitTypeToCountMap);
  }

  /// The suit count chosen for the next deal: 1, 2 or 4.
  int curSpiderSuitCount() const { return SpiderSuitTypeToCountMap.at(NowSpiderSuitType); }
  SetPanelInfo GetAllSetToggle() const;

  // `suitCount` is 1, 2 or 4.
  const StatisticsData& GetStatistics(int suitCount) const { return statistics_.at(suitCount); }
  /// For changes that SaveStatisticsDataCommand then stores.
  StatisticsData& EditStatistics(int suitCount) { return statistics_.at(suitCount); }
  /// Also stores them.
  void SetStatistics(int suitCount, const StatisticsData& data);
  int GetPlayerTotalPlayedCount() const;
  int GetPlayerTotalWinCount() const;
  bool IsSpiderFirstGame() const { return GetPlayerTotalPlayedCount() == 0; }

  void InterstitialAdPlayedAdd();
  void PlayerFirstDayPlayedTimeAdd();

  // Settings
  bool ADSState = true;
  BindableProperty<bool> MovesState{true};
  bool RightHandState = true;
  /// An index into SpiderSuitTypeToCountMap.
  int NowSpiderSuitType = 0;
  bool IsShowDownloadTip = true;

  // Themes: the choices, and the catalogues that start-up fills
  int NowMainBgId = 1;
  int NowCardbackId = 1;
  int NowCardFaceId = 1;
  std::map<int, ThemeBgConfig> ThemeBgCfg;
  std::map<int, ThemeCardBackConfig> ThemeCardBackCfg;
  std::map<int, ThemeCardFaceConfig> ThemeCardFaceCfg;

  DailyMap SpiderDailyChallenge;
  /// The one free magic wand has been used.
  bool FreeMagic = false;
  int interstitialAdPlayed = 0;
  /// Seconds played within a day of the first launch.
  int firstDayPlayedTime = 0;
  /// A rate-us dialog is due; not stored.
  bool ShowRateUs = false;

 private:
  void OnInit() override;
  int Total(int StatisticsData::*count) const;

  std::map<int, StatisticsData> statistics_;  // by suit count
};

}  // namespace vorqa::shell
