#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel_options.h"

namespace vorqa::shell {

/// What the statistics panel shows.
struct StatisticsPanelData : UIPanelData {
  /// The lines for one, two and four suits.
  std::vector<std::string> StaData1, StaData2, StaData3;
  /// The tab that opens first: 0, 1 or 2.
  int Type = 0;
};

/// The pages of the rules panel.
struct RulePanelData : UIPanelData {
  int PageNum = 0;
  std::vector<std::string> TextKey;  ///< A language key for each page.
};

}  // namespace vorqa::shell
