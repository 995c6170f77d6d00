#pragma once

#include <string>

#include "framework/ui/panel_options.h"

namespace vorqa::shell {

/// What the result panel shows of a won game.
struct GameResultData : UIPanelData {
  std::string UseTime;  ///< As "02:05".
  int Moves = 0;
  int Score = 0;  ///< With the time bonus.
  bool isBest = true;
  bool IsDaily = false;
  bool isPushMap = false;
};

}  // namespace vorqa::shell
