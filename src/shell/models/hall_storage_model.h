/*
 * Declares paired load and save functions for the player's stored values. They are all static, so
 * callers need no instance, and a save writes only to storage: HallModel's copy in memory has to
 * be changed separately.
 */
#pragma once

#include "framework/core/roles.h"
#include "shell/records/day_key.h"
#include "shell/records/statistics_data.h"

namespace vorqa::shell {

/// Knows the key and the default of each of HallModel's stored values. It has no state, so
/// HallModel may use it while that initialises.
class HallStorageModel final : public AbstractModel {
 public:
  static bool LoadADSSet();
  static void SaveADSSet(bool value);
  static bool LoadMovesSet();
  static void SaveMovesSet(bool value);
  static bool LoadRightHandSet();
  static void SaveRightHandSet(bool value);
  // An index from 0 to 2 is expected, but the load does not enforce it.
  static int LoadSpiderSuitType();
  static void SaveSpiderSuitType(int value);
  static bool LoadDownloadTipToggle();
  static void SaveDownloadTipToggle(bool value);
  // HallModel keeps no copy of this one, so callers ask here.
  static bool LoadPrivacyCheck();
  static void SavePrivacyCheck(bool value);
  static int LoadNowMainBg();
  static void SaveNowMainBg(int value);
  static int LoadNowCardBackId();
  static void SaveNowCardBackId(int value);
  static int LoadNowCardFaceId();
  static void SaveNowCardFaceId(int value);
  static bool LoadFreeMagic();
  static void SaveFreeMagic(bool value);
  static int LoadInterstitialAdPlayed();
  static void SaveInterstitialAdPlayed(int value);
  static int LoadPlayerFirstDayPlayedTime();
  static void SavePlayerFirstDayPlayedTime(int value);
  // The map is loaded and saved as a whole.
  static DailyMap LoadSpiderDailyChallenge();
  static void SaveSpiderDailyChallenge(const DailyMap& days);
  // Takes the suit count 1, 2 or 4, not the index that LoadSpiderSuitType returns.
  static StatisticsData LoadStatisticsInfo(int suitCount);
  static void SaveStatisticsInfo(int suitCount, const StatisticsData& data);
};

}  // namespace vorqa::shell
