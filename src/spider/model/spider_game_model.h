#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/property.h"
#include "framework/core/roles.h"
#include "framework/util/time_utils.h"
#include "spider/board/operation.h"

namespace vorqa::table {
class CommonGameLayer;
}

namespace vorqa::spider {

/// The running game, without a view. Commands change it, and save what they changed at once.
class SpiderGameModel final : public AbstractModel {
 public:
  PileMap GameCards;
  /// As shown; the saved score may be ahead of it while cards are in flight.
  BindableProperty<int> Score;
  BindableProperty<int> Moves;
  /// Whole seconds of play.
  BindableProperty<std::int64_t> TimeCount;
  PlayerPrefsIntProperty ValidMoves;
  /// ValidMoves when automatic collection began; otherwise 0.
  PlayerPrefsIntProperty ValidMovesFinal;
  /// The undo records, newest last.
  std::vector<SpiderOperationData> opList;

  bool IsDaily = false;
  /// The day of the daily challenge that is being played.
  DateTime ChallengeTime = startDateTime;

  PlayerPrefsBooleanProperty IsPushMap{"_IsPushMap"};
  /// A journey deal was won, and no deal has started since.
  PlayerPrefsBooleanProperty HaveCutPushMapLevel{"HaveCutPushMapLevel"};
  PlayerPrefsBooleanProperty AlreadyGetFlyBeeReward{"AlreadyGetFlyBeeReward"};

  Ref<table::CommonGameLayer> curGameLayer;

  /// The day from which daily challenges are numbered.
  static constexpr DateTime startDateTime =
      std::chrono::local_days(std::chrono::year(2022) / 1 / 1);

  SpiderGameModel();

  void SaveGameCardsData();
  void ChangeDailyChallengeData(DateTime dateTime);
  void SaveDailyData();
  /// Takes the play time from its saved value.
  void LoadTimeCount();

  void AddOp(const SpiderOperationData& op);
  void PopOp();
  void ClearOperationList();

  /// Zeroes the counters and empties the undo list; the piles stay.
  void Reset();

  bool IsPushMapLevel() const { return IsPushMap; }
  void ClearHaveCutPushMapLevel() { HaveCutPushMapLevel.SetValue(false); }

 private:
  void OnInit() override;
  void InitGameCardsData();
  void SaveOperationList();
};

}  // namespace vorqa::spider
