#pragma once

#include "spider/commands/spider_command.h"

// The end of a game: its record, and the dialogs that follow a win.

namespace vorqa::spider {

/// Why an unfinished game ended: the number of the entry type of the deal that replaces it.
enum class ENUM_GAME_FAILED_TYPE {
  unkown = 0,
  NewDeal = 2,
  Random = 3,
  Restart = 4,
  DailyChallenge = 5,
  DailyChallengeRestart = 6,
  ChangeType = 8,
  NoSolutionNewDeal = 9,
};

/// Reports a won or abandoned game and adds it to the statistics of the suit count that is on the
/// table, whatever the setting says by now. It is sent before the table is cleared.
class SavePlayerDataCommand final : public SpiderCommand {
 public:
  SavePlayerDataCommand(bool isDaily, bool isWin,
                        ENUM_GAME_FAILED_TYPE loseType = ENUM_GAME_FAILED_TYPE::unkown)
      : isDaily_(isDaily), isWin_(isWin), loseType_(loseType) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;
  void Report(int score, int seconds) const;
  void RecordStatistics(int score, int seconds) const;

  bool isDaily_;
  bool isWin_;
  ENUM_GAME_FAILED_TYPE loseType_;
  shell::StatisticsType type_ = shell::spdierSuit1;
};

/// Opens the result panel for the game that was recorded last.
class ShowResultLayerCommand final : public SpiderCommand {
 public:
  ShowResultLayerCommand(bool isDaily, bool isPushMap) : isDaily_(isDaily), isPushMap_(isPushMap) {}

 private:
  void HandleEvent() override;

  bool isDaily_;
  bool isPushMap_;
};

/// Offers the rate-us dialog at the fifth win and at every tenth, until the player has taken it.
class CheckOpenRateUsCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;

  bool open_ = false;
};

}  // namespace vorqa::spider
