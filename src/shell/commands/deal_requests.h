#pragma once

#include "framework/core/roles.h"
#include "shell/tables/game_enums.h"

// What the menus ask of the table in the middle of a game. A journey deal is reported as given up,
// and the journey goes on.

namespace vorqa::shell {

/// Asks for another deal.
class RequestNewDealCommand final : public AbstractCommand {
 public:
  explicit RequestNewDealCommand(SOLITAIRE_ENTRY_TYPE entry) : entry_(entry) {}

 private:
  void HandleEvent() override;

  SOLITAIRE_ENTRY_TYPE entry_;
};

/// Asks for the same deal from its start.
class RequestRestartCommand final : public AbstractCommand {
  void HandleEvent() override;
};

}  // namespace vorqa::shell
