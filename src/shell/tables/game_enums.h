#pragma once

namespace vorqa::shell {

// These values are stored and reported as numbers.

enum class ENUM_GAME_MODE { unknown = 0, normal = 1, daily = 2, pushMap = 3 };

/// How a deal was entered.
enum class SOLITAIRE_ENTRY_TYPE {
  UNKNOWN = 0,
  VICTORY_SCREEN_OK = 1,
  NEW_DEAL = 2,
  RANDOM_DEAL = 3,
  GAME_REPLAY = 4,
  DAILY_DEAL_FRESH = 5,
  DAILY_DEAL_AGAIN = 6,
  FIRST_ROUND = 7,
  ChangeType = 8,
  NoSolutionNewDeal = 9,
  ExitPushMapNewDeal = 10,
  PUSH_MAP_PLAY = 11,
  ExitPushMapFromPushMap = 12,
};

}  // namespace vorqa::shell
