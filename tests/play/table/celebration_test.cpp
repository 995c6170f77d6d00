/*
 * Wins a nearly finished game on the real table and checks what follows: a celebration of the
 * cards, then the result panel. The stored list of celebrations, a string such as [3], is the
 * state shared with the game; tests read it to follow the cycle or overwrite it to force one
 * entry. A forced entry is written after Win() and before the celebration is awaited.
 */
#include <set>

#include "celebration/anim_config_utility.h"
#include "engine/storage/preferences.h"
#include "framework/resources/asset_bundle_manager.h"
#include "play/table/table_test.h"
#include "shell/events/game_events.h"
#include "shell/tables/panel_res.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::test {
namespace {

using namespace celebration;
using namespace shell;

constexpr int kConfigCount = CardsCongratulationAnimConfigUtility::kConfigCount;

class Victory : public TableTest {
 protected:
  static std::string Cycle() {
    return GetPreferences().GetString(StorageKeys::CardCongratulationAnimList);
  }
  static void ChooseCelebration(int id) {
    GetPreferences().SetString(StorageKeys::CardCongratulationAnimList, fmt::format("[{}]", id));
  }

  // The Ace tapped on pile 1 goes onto the Two on pile 0 and completes the last run, so the
  // collect that follows wins the game.
  void Win() {
    Resume(EndGame({"Ks-2s", "As"}));
    TapCard(spider::Table1);
  }
  bool AwaitResult() {
    return game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); });
  }
};

TEST_F(Victory, EachWinOfACycleIsCelebratedAndThenShowsItsResult) {
  std::set<std::string> cycles;
  for (int win = 0; win < kConfigCount; ++win) {
    Win();
    ASSERT_TRUE(game->WaitUntil(IsCelebrating));
    cycles.insert(Cycle());
    ASSERT_TRUE(AwaitResult());
    EXPECT_FALSE(IsCelebrating());
  }
  // The list, read during each celebration, must differ at each win and be empty after the last.
  EXPECT_EQ(cycles.size(), kConfigCount);
  EXPECT_EQ(Cycle(), "[]");
}

TEST_F(Victory, ADamagedConfigurationStillLeadsToTheResult) {
  Win();
  ChooseCelebration(3);
  const std::string path = "config/actionConfig/3.json";
  AssetBundleManager::Instance().AddAssetCache(path, std::make_shared<TextAsset>(path, "{\"anim"));
  EXPECT_TRUE(AwaitResult());
  EXPECT_TRUE(log.Contains("3.json is skipped"));
}

TEST_F(Victory, ADeclaredWinLeavesTheCardsOfAnUnfinishedFoundationAlone) {
  Resume(EndGame({"Ks-2s", "As"}));
  SendEvent<GameVictoryEvent>();
  EXPECT_FALSE(game->WaitUntil(IsCelebrating, 2));
  EXPECT_TRUE(AwaitResult());
  ExpectScreenIsModel();
}

TEST_F(Victory, ANewDealInTheMiddleOfACelebrationGetsAllItsCardsBackUnharmed) {
  // Cards that are turned, shrunk, half faded, and borrowed from the pool.
  for (const int id : {3, 10, 11, 15}) {
    SCOPED_TRACE(id);
    Win();
    ChooseCelebration(id);
    ASSERT_TRUE(game->WaitUntil(IsCelebrating));
    game->Wait(0.6);
    SendEvent<NewDealGameEvent>();
    ExpectScreenIsModel();
    // Eight more seconds give leftovers of the interrupted celebration time to open the result
    // panel.
    game->Wait(8);
    EXPECT_FALSE(IsShowing(PanelRes::GAME_RESULT));
  }
}

}  // namespace
}  // namespace vorqa::test
