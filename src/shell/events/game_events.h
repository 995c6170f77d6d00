#pragma once

#include <string>

#include "engine/runtime/clock.h"
#include "shell/records/level_records.h"
#include "shell/tables/game_enums.h"

namespace vorqa::shell {

// Starting a game

/// Start-up is over; the table resumes the saved game or asks for a deal.
struct EnterGameEvent {};

/// Asks for the next winnable deal.
struct NewDealGameEvent {
  SOLITAIRE_ENTRY_TYPE newDealType = SOLITAIRE_ENTRY_TYPE::NEW_DEAL;
  ENUM_GAME_MODE gameMode = ENUM_GAME_MODE::unknown;
};

/// Asks for a plain shuffle.
struct RandomGameEvent {};

/// Asks for the present deal again.
struct RestartGameEvent {
  ENUM_GAME_MODE gameMode = ENUM_GAME_MODE::unknown;
};

/// Asks for the deal of a day.
struct DailyChallengeEvent {
  DateTime dateTime;
};

/// A deal was chosen, and the table lays it out.
struct StartDealEvent {
  std::string level;  ///< The deal string.
  bool IsDaily = false;
};

/// The table began or finished laying out a deal.
struct DealStatChangeEvent {
  bool isDealing = false;
};

/// Names the deal on the table for the debug panel.
struct DebugShowLevelEvent {
  CurLevelConfig level;
};

/// The play clock started (`isFirst`) or went on.
struct GameTimerStartEvent {
  bool isFirst = false;
};

// What the player asks of the table

struct GameHintEvent {};
struct GameUndoEvent {};
struct AutoCollectionEvent {};
struct UseMagicWandEvent {};

// Whether automatic collection is on offer

struct ShowAutoCollectEvent {};
struct HideAutoCollectEvent {};

// Ending a game

/// Every run is collected.
struct GameVictoryEvent {
  float delay = 0;  ///< Seconds until the last run has landed.
};

/// No useful move is left.
struct OpenNoSolutionPanelEvent {};
/// The player gave up in the no-solution dialog.
struct GameLoseEvent {};
/// The no-solution dialog has closed.
struct CloseGameLosePanel {};

}  // namespace vorqa::shell
