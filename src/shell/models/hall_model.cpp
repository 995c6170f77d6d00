/*
 * Fills the player's state from storage at start-up and keeps the totals derived from it. Loading
 * goes through the static functions of HallStorageModel. The methods here that change statistics
 * or counters store the new value at once, while the public fields are left to whoever changes
 * them.
 */
#include "shell/models/hall_model.h"

#include "framework/audio/audio_kit.h"
#include "shell/models/hall_storage_model.h"

namespace vorqa::shell {

void HallModel::OnInit() {
  using Stored = HallStorageModel;
  ADSState = Stored::LoadADSSet();
  MovesState.SetValue(Stored::LoadMovesSet());
  RightHandState = Stored::LoadRightHandSet();
  // This creates the entries for 1, 2 and 4 suits. The accessors use at(), which throws for a
  // missing key, so they work only after this loop.
  for (const int suitCount : SpiderSuitTypeToCountMap) {
    statistics_[suitCount] = Stored::LoadStatisticsInfo(suitCount);
  }
  SpiderDailyChallenge = Stored::LoadSpiderDailyChallenge();
  IsShowDownloadTip = Stored::LoadDownloadTipToggle();
  NowMainBgId = Stored::LoadNowMainBg();
  NowCardbackId = Stored::LoadNowCardBackId();
  NowCardFaceId = Stored::LoadNowCardFaceId();
  const int suitType = Stored::LoadSpiderSuitType();
  // The stored number is an index, and a bad one would make curSpiderSuitCount throw. A stored 2
  // stays and means four suits; a stored 3 becomes 0, which means one suit.
  NowSpiderSuitType = IsSuitType(suitType) ? suitType : 0;
  FreeMagic = Stored::LoadFreeMagic();
  interstitialAdPlayed = Stored::LoadInterstitialAdPlayed();
  firstDayPlayedTime = Stored::LoadPlayerFirstDayPlayedTime();
}

SetPanelInfo HallModel::GetAllSetToggle() const {
  return {.Ads = ADSState,
          .Sound = AudioKit::Settings().IsOn(),
          .Moves = MovesState,
          .RightHand = RightHandState};
}

void HallModel::SetStatistics(int suitCount, const StatisticsData& data) {
  // An unknown suit count throws here, before anything is written to storage.
  statistics_.at(suitCount) = data;
  HallStorageModel::SaveStatisticsInfo(suitCount, data);
}

int HallModel::GetPlayerTotalPlayedCount() const { return Total(&StatisticsData::GamesPlayed); }

int HallModel::GetPlayerTotalWinCount() const { return Total(&StatisticsData::GamesWon); }

// The member pointer selects which count to add up over all suit counts, so 3, 0 and 5 games give
// 8.
int HallModel::Total(int StatisticsData::*count) const {
  int total = 0;
  for (const auto& [suitCount, data] : statistics_) total += data.*count;
  return total;
}

void HallModel::InterstitialAdPlayedAdd() {
  HallStorageModel::SaveInterstitialAdPlayed(++interstitialAdPlayed);
}

void HallModel::PlayerFirstDayPlayedTimeAdd() {
  HallStorageModel::SavePlayerFirstDayPlayedTime(++firstDayPlayedTime);
}

}  // namespace vorqa::shell
