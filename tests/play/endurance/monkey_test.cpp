#include "play/endurance/monkey.h"

#include "engine/assets/content_layout.h"
#include "engine/storage/files.h"
#include "framework/ui/ui_manager.h"
#include "play/endurance/setting.h"
#include "shell/tables/panel_res.h"

// A longer run, or another one:
//   SPIDER_MONKEY_MINUTES=600 SPIDER_MONKEY_SEED=7 build/play_tests --gtest_filter='MonkeyTest.*'

namespace vorqa::test {
namespace {

using namespace shell;
using namespace shell::PanelRes;
using ::testing::Contains;
using ::testing::IsEmpty;

constexpr int kUsualMinutes = 10;
/// How much longer a run may take to come across everything.
constexpr int kMostExtraMinutes = 180;

/// Sends the monkey on errands, lets it loose after each, and checks the game in between.
class MonkeyTest : public Monkey {
 protected:
  using Errand = void (Monkey::*)();

  /// Runs the errands in turn until the time is up and every one of the sights has been seen.
  void Roam(const std::vector<Errand>& errands, std::vector<std::string> unseen) {
    const int seed = Setting("SPIDER_MONKEY_SEED", 1);
    const int minutes = Setting("SPIDER_MONKEY_MINUTES", kUsualMinutes);
    dice = Random(seed);
    PlayRound(&Monkey::Relaunch);
    for (std::size_t round = 0; !HasFailure(); ++round) {
      std::erase_if(unseen, [this](const std::string& sight) { return seen.contains(sight); });
      if (secondsPlayed / 60 >= minutes + (unseen.empty() ? 0 : kMostExtraMinutes)) break;
      // Some sights come only once to each player.
      if (!unseen.empty() && round > 0 && round % (3 * errands.size()) == 0)
        PlayRound(&Monkey::Reinstall);
      PlayRound(errands[round % errands.size()]);
    }
    fmt::print("Seed {}: {:.1f} minutes, {} frames, {} random acts, {} launches\n", seed,
               secondsPlayed / 60, frames, acts, launches);
    for (const auto& [sight, times] : seen) fmt::print("{:6} {}\n", times, sight);
    ASSERT_FALSE(HasFailure()) << Story();
    EXPECT_THAT(unseen, IsEmpty());
  }

  void PlayRound(Errand errand) {
    constexpr int kFrameRates[] = {60, 60, 30, 20};
    frameSeconds = 1.0 / AnyOf(kFrameRates);
    (this->*errand)();
    for (int burst = dice.Int(1, 4); burst > 0 && !HasFailure(); --burst) {
      Flail(dice.Int(5, 100));
      CheckTheGame();
    }
  }

  void CheckTheGame() {
    // A won table has lent its cards to the celebration.
    if (!HasFailure() && ReturnToTable() && !IsWon()) {
      ExpectScreenIsModel();
      ExpectTheBarsFitTheGame();
      ExpectNoPanelIsSetAside();
      ExpectACardFollowsTheFinger();
    }
    EXPECT_EQ(game->runtime().FailureCount(), 0);
    if (!someDownloadsFail) {
      EXPECT_THAT(log.Problems(), IsEmpty());
    }
  }

  void ExpectTheBarsFitTheGame() {
    EXPECT_THAT(Texts(), Contains(std::to_string(Game().Score.Value())));
    EXPECT_TRUE(Game().Moves == 0 || IsClockRunning());
    EXPECT_TRUE(CanPress("btn_auto") || CanPress("btn_exit") == Game().IsPushMapLevel());
  }

  /// Such a panel would come up after some later dialog.
  static void ExpectNoPanelIsSetAside() {
    const std::vector<std::string> before = Dialogs();
    UIManager::Instance().Pop();
    EXPECT_EQ(Dialogs(), before);
  }

  void ExpectACardFollowsTheFinger() {
    const auto pile = std::ranges::find_if(
        spider::kTables, [](PileType type) { return !Game().GameCards.at(type).up.empty(); });
    if (pile == spider::kTables.end() || !ReturnToTable() || BeePoint()) return;
    const Vec2 home = CardPoint(*pile);
    TableTest::Hold(*pile, 1, home - Vec2(0, 200));
    Idle(0.3);
    EXPECT_LT(CardPoint(*pile).y, home.y - 100) << "the card stays where it is";
    game->FingerMove(home);
    Idle(0.3);
    game->FingerUp();
    ReturnToTable();
  }

  /// Themes of every kind on the loopback server, which has lost or cuts short a few of them.
  void ShipServedThemes() {
    std::vector<ThemeBgConfig> backgrounds{BuiltIn(1), BuiltIn(2)};
    std::vector<ThemeCardBackConfig> backs{{.id = 1, .isLocal = true}};
    std::vector<ThemeCardFaceConfig> faces{{.id = 1, .isAb = true, .isLocal = true}};
    const std::string face =
        ReadFile(DefaultContentDir() / content_layout::kBundleFolder / "card_face_2.ab");
    for (int id = 101; id <= 124; ++id) {
      ThemeBgConfig served = Served(id, /*animated=*/id % 8 == 0);
      served.isAdRewardOnly = id % 3 == 0;
      const std::string facePath = fmt::format("/face{}", id);
      server.Serve(facePath, face);
      if (id % 5 == 0) served.url = served.sUrl = server.Url("/lost");
      if (id % 7 == 0)
        server.Answer(facePath, {.body = face, .delivery = ServedReply::Delivery::Cut});
      backgrounds.push_back(served);
      backs.push_back({.id = id, .url = served.sUrl});
      faces.push_back({.id = id, .isAb = true, .url = server.Url(facePath), .sUrl = served.sUrl});
    }
    ShipCatalogues(backgrounds, backs, faces);
    someDownloadsFail = true;
  }

  bool someDownloadsFail = false;
};

TEST_F(MonkeyTest, GetsEverywhereAndBreaksNothing) {
  Roam({&Monkey::WinTheDeal, &Monkey::TravelTheJourney, &Monkey::BrowseTheMenus,
        &Monkey::CatchTheBee, &Monkey::PlayIntoADeadEnd, &Monkey::ComeBackLater,
        &Monkey::UseTheDebugPanel, &Monkey::PlayADailyChallenge},
       {kAd,
        kBee,
        kCelebration,
        kWin,
        GAME_TEST,
        QUIT_MENU,
        QUIT_TIP,
        GAME_SETTING,
        GAME_RULE,
        GAME_STATISTICS,
        CHOOSE_SUIT_TIP,
        GAME_DAILY,
        GAME_THEMES,
        GAME_HINT_MENU,
        GAME_LOSE_PANEL,
        GAME_MAGIC_WAND,
        GAME_RESULT,
        REWARD_BG_EVENT_PANEL,
        PUSH_MAP_PANEL,
        PREFAB_PUSH_MAP_TIP_PANEL,
        PREFAB_PUSH_NEW_PHOTO_PANEL,
        PREFAB_PUSH_MAP_ALBUM_PANEL});
}

// Replies come in real time, so here a seed does not repeat a run exactly.
TEST_F(MonkeyTest, BreaksNothingWhileThemesDownload) {
  ShipServedThemes();
  Roam({&Monkey::TryOnThemes, &Monkey::TryOnThemes, &Monkey::CatchTheBee, &Monkey::TryOnThemes,
        &Monkey::ComeBackLater, &Monkey::Reinstall},
       {GAME_DOWNLOAD_TIP, COMMON_LOADING});
}

}  // namespace
}  // namespace vorqa::test
