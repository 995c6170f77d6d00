#pragma once

#include "spider/commands/spider_command.h"

// Commands that look at the board and tell the rest of the game what follows from it.

namespace vorqa::spider {

/// Resumes the saved game if it is whole and unfinished, and otherwise asks for a new deal.
class CheckRecoverCardsCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;

  bool canRecover_ = false;
};

/// Announces a win, to be celebrated after `showResultDelay` seconds.
class CheckIsVictoryCommand final : public SpiderCommand {
 public:
  explicit CheckIsVictoryCommand(float showResultDelay) : showResultDelay_(showResultDelay) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  float showResultDelay_;
  bool isVictory_ = false;
};

/// Says whether a useful move is left.
class CheckIsLoseCommand final : public SpiderCommand {
  void HandleEvent() override;
};

/// Offers automatic collection once taps alone can finish the game.
class CheckCanAutoCollect final : public SpiderCommand {
  void HandleEvent() override;
};

}  // namespace vorqa::spider
