/*
 * Checks which configuration each celebration gets and what the controller leaves behind. The
 * first tests work on the stored cycle, a list of configuration ids from which each request takes
 * the first. The others play whole configurations and then count tweens, routines, child nodes and
 * pooled cards, to show that stopping gives everything back and that the arrow's cards are reused.
 */
#include <set>

#include "celebration/anims/arrow_heart_anim.h"
#include "celebration/celebration_test.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/json/json_utils.h"
#include "framework/resources/asset_bundle_manager.h"
#include "shell/tables/storage_keys.h"
#include "table/cards/common_object_pool.h"

namespace vorqa::celebration {
namespace {

using shell::StorageKeys::CardCongratulationAnimList;
using table::CommonCard;

// Reaches the cycle through the same preference that GetAnimData uses, so a test can plant a list
// and read what is left of it.
class CelebrationCycle : public CelebrationTest {
 protected:
  static std::optional<Data> Next() { return GetUtility<Configs>()->GetAnimData(); }
  static void StoreCycle(const char* json) {
    GetPreferences().SetString(CardCongratulationAnimList, json);
  }
  static std::vector<int> StoredCycle() {
    return JsonUtils::FormJson<std::vector<int>>(
        GetPreferences().GetString(CardCongratulationAnimList));
  }
};

TEST_F(CelebrationCycle, PlaysEveryConfigurationOnceAcrossARestartAndThenShufflesAgain) {
  std::vector<std::string> cycles[2];
  std::set<Type> types;
  for (int win = 0; win < 2 * Configs::kConfigCount; ++win) {
    // The new seed would give another shuffle, so the first cycle comes out complete only if its
    // remainder is read from storage. The restart also calls for the bundle to be loaded again.
    if (win == 5) {
      ++*options.seed;
      Restart();
      LoadBundles({"config.ab"});
    }
    const Data data = Next().value();
    cycles[win / Configs::kConfigCount].push_back(JsonUtils::ToJson(data));
    types.insert(data.animType);
  }
  // A set as large as the cycle means no repeats. The second cycle must hold the same
  // configurations in another order.
  EXPECT_EQ(std::set(cycles[0].begin(), cycles[0].end()).size(), Configs::kConfigCount);
  EXPECT_EQ(types.size(), kAnimTypeCount);
  EXPECT_TRUE(std::ranges::is_permutation(cycles[0], cycles[1]));
  EXPECT_FALSE(cycles[0] == cycles[1]);
}

TEST_F(CelebrationCycle, AStoredCycleIsFollowedUnlessItIsUnusable) {
  StoreCycle("[15,2,7]");
  EXPECT_EQ(Next().value().animType, Type::ArrowHeart);
  // 15 was taken from the front, and the rest keeps its order.
  EXPECT_EQ(StoredCycle(), (std::vector{2, 7}));

  // One bad id spoils the whole list: [3,0] is dropped although 3 could be played. A fresh cycle
  // is shuffled and its first id used at once, which leaves one less than kConfigCount.
  for (const char* stored : {"[]", "[99]", "[3,0]", "[-1,2]", "[1,", "{}"}) {
    StoreCycle(stored);
    EXPECT_TRUE(Next()) << stored;
    EXPECT_EQ(StoredCycle().size(), Configs::kConfigCount - 1) << stored;
  }
}

TEST_F(CelebrationCycle, AnUnusableConfigurationIsSkippedAndTheCycleGoesOn) {
  // Builds a group figure with the given numbers of entries. It needs 52 of each, so 51 positions
  // or 51 rotations make it unusable.
  const auto group = [](std::size_t positions, std::size_t rotations) {
    Data data{.animType = Type::GroupLoopAnim};
    data.positions.resize(positions);
    data.rotations.resize(rotations);
    return JsonUtils::ToJson(data);
  };
  const std::optional<std::string> files[] = {
      std::nullopt,          "{\"animType\":",      "null",        "{}",
      R"({"animType": 5})",  R"({"animType": 14})", group(51, 52), group(52, 51),
      R"({"animType": 99})", R"({"animType": -1})"};
  const std::string path = "config/actionConfig/3.json";
  for (const auto& file : files) {
    // The cache entry takes the place of configuration 3, and a null one acts as a file that could
    // not be loaded.
    AssetBundleManager::Instance().AddAssetCache(
        path, file ? std::make_shared<TextAsset>(path, *file) : nullptr);
    StoreCycle("[3,4]");
    // The first request fails on 3 but still removes it, so the second goes on to 4 and does not
    // fail on the same file again.
    EXPECT_FALSE(Next()) << file.value_or("no file");
    EXPECT_TRUE(Next());
  }
  EXPECT_TRUE(log.Contains("3.json is skipped"));
}

using CelebrationController = CelebrationTest;

TEST_F(CelebrationController, StoppingAtAnyMomentLeavesEveryCardParkedAndNothingRunning) {
  auto& pool = SafeObjectPool<CommonCard>::Instance();
  const Node* stage = Controller().node();
  const Node* park = table::CommonObjectPool::Instance().node();
  // Parked means hidden under the pool's node with the default colour back, yet not marked as
  // recycled: these cards belong to the test and must not be handed out by the pool.
  const auto isParked = [&](int i) {
    const Node* card = cards[i]->node();
    return card->Parent() == park && !card->IsActive() && !cards[i]->IsRecycled &&
           cards[i]->CardView->Face->color == Color();
  };
  for (int id = 1; id <= Configs::kConfigCount; ++id) {
    const Data data = Configs::LoadAnimData(id).value();
    // The moments fall between the first card's start and the late phases, so a stop meets cards
    // on their way in as well as finished figures.
    for (const double moment : {0.0, 0.02, 0.5, 0.9, 1.2, 1.7, 2.45, 3.0, 3.8, 4.5, 5.5, 9.0}) {
      SCOPED_TRACE(fmt::format("{}.json after {} s", id, moment));
      Play(data);
      RunTo(moment);
      Controller().StopAnim();

      ASSERT_EQ(TweenCount(), 0);
      ASSERT_EQ(GetScene().routines().Count(&Controller()), 0);
      ASSERT_EQ(stage->ChildCount(), 0);
      // Figures move and turn the stage itself, and whatever remained of that would shift the next
      // celebration.
      ASSERT_EQ(stage->WorldMatrix(), Mat4(1));
      // Two more frames give anything still running the chance to move a card before the places
      // are checked.
      RunFrames(2);
      ASSERT_EQ(CountCards(isParked), kCelebratedCards);
      // Besides the 52 cards of the test, the park holds the pooled ones and nothing else.
      ASSERT_EQ(park->ChildCount(), kCelebratedCards + pool.CurCount());
    }
  }
  EXPECT_EQ(pool.CurCount(), 46) << "the arrow's cards, used again and again";
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(CelebrationController, AnotherCelebrationMakesTheArrowsCardsAheadOneAFrame) {
  auto& pool = SafeObjectPool<CommonCard>::Instance();
  Play(Configs::LoadAnimData(1).value());
  // The count is checked before each frame, so the loop fails both when a frame makes two cards
  // and when it makes none.
  for (int made = 1; made < ArrowHeartAnim::kArrowCards; ++made) {
    ASSERT_EQ(pool.CurCount(), made) << "one a frame, the first as it starts";
    RunFrames(1);
  }
  RunTo(5);
  EXPECT_EQ(pool.CurCount(), ArrowHeartAnim::kArrowCards) << "and not one more";

  const Node* park = table::CommonObjectPool::Instance().node();
  Controller().StopAnim();
  // Counted after the stop, when the 52 cards and the spare ones are all in the park. The same
  // number at the end shows that the arrow returned its cards and added none.
  const int parked = park->ChildCount();
  Play(Configs::LoadAnimData(15).value());
  EXPECT_EQ(pool.CurCount(), 0) << "the arrow has taken them all, and made none";
  RunTo(5);
  Controller().StopAnim();
  EXPECT_EQ(pool.CurCount(), ArrowHeartAnim::kArrowCards);
  EXPECT_EQ(park->ChildCount(), parked);
}

// There is no expectation: the test passes if the runtime can be shut down while the heart is
// still in play.
TEST_F(CelebrationController, TheGameCanEndInTheMiddleOfOne) {
  Play(Configs::LoadAnimData(15).value());
  RunTo(2.45);
  Stop();
}

TEST_F(CelebrationController, AConfigurationWithTooFewPositionsLeavesTheCardsAlone) {
  // One position cannot serve 52 cards, so the figure never starts and no card leaves the
  // foundation.
  Play({.animType = Type::GroupSwingAnim, .positions = {{1, 1, 0}}});
  RunTo(2);
  EXPECT_FALSE(Controller().IsPlaying());
  EXPECT_EQ(foundation->ChildCount(), kCelebratedCards);
}

}  // namespace
}  // namespace vorqa::celebration
