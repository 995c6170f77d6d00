#pragma once

#include <array>
#include <string_view>

#include "shell/records/level_records.h"

namespace vorqa::spider {

/// Where a deal comes from.
enum class SPIDER_DELA_CFG_TYPE {
  RANDOM,  ///< A plain shuffle, which may be impossible.
  DAILY,
  NEW,      ///< A deal that is known to be winnable.
  FIEXD,    ///< The first one-suit deals of every player, in order.
  RESTART,  ///< The current deal again.
  GUIDE,    ///< Easy deals, each dealt once.
};

inline constexpr std::string_view kFixedLevels = "fixedLevels";

/// In the order in which start-up loads them.
inline constexpr std::array<std::string_view, 12> kLevelFileNames{
    kFixedLevels,           "oneSuitGuideLevels",   "twoSuitGuideLevels",
    "oneSuitRandomLevels",  "twoSuitRandomLevels",  "fourSuitRandomLevels",
    "oneSuitNewDealLevels", "twoSuitNewDealLevels", "fourSuitNewDealLevels",
    "oneSuitDailyLevels",   "twoSuitDailyLevels",   "fourSuitDailyLevels"};

/// The file of a deal type. RESTART, and GUIDE with four suits, have none and give that of NEW.
std::string_view GetLevelFileNameByDealTypeAndSuitCount(int suitCount,
                                                        SPIDER_DELA_CFG_TYPE dealType);

bool IsLevelDaily(std::string_view cfgName);

/// Whether a level file has deals, and each is a whole deck.
bool IsValidLevelFile(const shell::LevelConfig& config);

}  // namespace vorqa::spider
