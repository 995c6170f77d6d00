/*
 * Turns a suit count and a deal type into a level file's name, recognises daily files by those
 * names, and checks the deals of a loaded file.
 */
#include "spider/model/level_files.h"

#include <algorithm>

#include "spider/board/deck.h"

namespace vorqa::spider {

std::string_view GetLevelFileNameByDealTypeAndSuitCount(int suitCount,
                                                        SPIDER_DELA_CFG_TYPE dealType) {
  using enum SPIDER_DELA_CFG_TYPE;
  const auto bySuits = [suitCount](std::string_view one, std::string_view two,
                                   std::string_view four) {
    // A count other than 2 or 4 falls to the one-suit name.
    return suitCount == 4 ? four : suitCount == 2 ? two : one;
  };
  switch (dealType) {
    case FIEXD:
      return kFixedLevels;
    case RANDOM:
      return bySuits("oneSuitRandomLevels", "twoSuitRandomLevels", "fourSuitRandomLevels");
    case DAILY:
      return bySuits("oneSuitDailyLevels", "twoSuitDailyLevels", "fourSuitDailyLevels");
    case GUIDE:
      // The four-suit slot is filled with the NEW name; the inner call ends in the default case
      // and goes no deeper.
      return bySuits("oneSuitGuideLevels", "twoSuitGuideLevels",
                     GetLevelFileNameByDealTypeAndSuitCount(4, NEW));
    default:
      return bySuits("oneSuitNewDealLevels", "twoSuitNewDealLevels", "fourSuitNewDealLevels");
  }
}

bool IsLevelDaily(std::string_view cfgName) {
  return std::ranges::any_of(std::array{1, 2, 4}, [&](int suitCount) {
    return cfgName ==
           GetLevelFileNameByDealTypeAndSuitCount(suitCount, SPIDER_DELA_CFG_TYPE::DAILY);
  });
}

bool IsValidLevelFile(const shell::LevelConfig& config) {
  // all_of is true for an empty list, so emptiness has to be tested apart.
  return !config.data.empty() && std::ranges::all_of(config.data, IsValidDeal);
}

}  // namespace vorqa::spider
