#pragma once

#include "spider/commands/spider_command.h"

// The score, the move count and the play clock.

namespace vorqa::spider {

/// Scores a turned-up card or a collected run, or takes its points back. The score is saved at once
/// and shown after `delay` seconds.
class ChangeScoreCommand final : public SpiderCommand {
 public:
  static constexpr int CollectScore = 100;
  static constexpr int FlipTopScore = 10;

  ChangeScoreCommand(bool isCollect, bool isUndo, float delay = 0)
      : points_((isCollect ? CollectScore : FlipTopScore) * (isUndo ? -1 : 1)), delay_(delay) {}

 private:
  void HandleModelData() override;

  int points_;
  float delay_;
};

/// Shows a score that was saved earlier.
class OnlyChangeScore final : public SpiderCommand {
 public:
  explicit OnlyChangeScore(int score) : score_(score) {}

 private:
  void HandleModelData() override;

  int score_;
};

/// Counts one move: of cards, a deal from the stock, an undo or the wand.
class ChangeMoveStepCommand final : public SpiderCommand {
  void HandleModelData() override;
};

/// Zeroes the counters and empties the undo list.
class GameModelReset final : public SpiderCommand {
  void HandleModelData() override;
};

/// Runs the play clock on from the saved play time.
class StartCorePlayTimerCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;
  static void OnTick();
  static void OnFirstDayTick();
};

/// Holds the play clock while a panel covers the table.
class PauseCorePlayTimerCommand final : public SpiderCommand {
  void HandleEvent() override;
};

/// Lets a play clock that is not running go on, unless the game is won.
class ContinueCorePlayTimerCommand final : public SpiderCommand {
  void HandleEvent() override;
};

/// Stops the play clock at the end of a game; its count stays readable.
class StopCorePlayTimerCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Removes the stopped play clock, so that the next game gets its own.
class UnRegisterCorePlayTimerCommand final : public SpiderCommand {
  void HandleEvent() override;
};

}  // namespace vorqa::spider
