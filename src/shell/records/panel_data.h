#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel_options.h"
#include "shell/records/day_key.h"
#include "shell/records/setting_records.h"

namespace vorqa::shell {

/// The rows of the settings.
struct SetPanelData : UIPanelData {
  /// The switches and the links, each from top to bottom.
  std::vector<SetItemData> ItemList1, ItemList2;
  /// Optional: the template of a block that goes above the rows.
  std::string MultipleRes;
};

/// What the daily calendar opens with.
struct DailyPanelData : UIPanelData {
  /// How many days are won.
  int PassCount = 0;
  /// The deal of the day `CompleteTime` has just been won.
  bool IsSucceed = false;
  DateTime CompleteTime;
  DailyMap DataDic;
};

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
