/*
 * Builds the data folder of a long-time player by playing the game against the test's own server,
 * then keeps a copy of it. SetUp runs four stages in a fixed order, each starting from what the
 * earlier ones stored. Restore puts the copy and its moment back, so that VisitEveryScreen and
 * PlayOn can run again from the same state. The stages rest on StartQuickly, which swaps in long
 * frames and has transfers finish between two moments of game time.
 */
#include "play/endurance/rich_folder.h"

#include <thread>

#include "engine/assets/content_layout.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/json/json_utils.h"
#include "services/ads/ad_commands.h"
#include "shell/events/game_events.h"
#include "shell/records/level_records.h"
#include "shell/tables/panel_res.h"
#include "support/fixture_content.h"
#include "support/game/back_end_test.h"
#include "support/game/boards.h"
#include "support/game/proven_deals.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::test {

using namespace shell;
using namespace spider;

namespace {

// Catalogue keys.
constexpr int kStillBackground = 2, kAnimatedBackground = 3, kServedBack = 2, kServedFace = 2;

/// What a player stores only after a long time, or on another device.
const PreferenceValues kRareValues = {{"ServerHost", 0},
                                      {"LanguageNew", "LanguageNew0"},

                                      {"InterstitialAdPlayed", 4},
                                      {"FreeMagic", 1},
                                      {"OpenRateUs", 0},
                                      {"SetViewAds", 1},
                                      {"SetViewMoves", 1},
                                      {"SetViewRighthand", 0},
                                      {"SpiderSuitType", 0},
                                      {"AdRewardUnlockBg", "[57,70]"},
                                      {"OneSuitGuideLevelsComplete", R"(["a deal"])"},
                                      {"TwoSuitGuideLevelsComplete", R"(["a deal"])"},
                                      {"PlayerTempPushMapBg", ""},
                                      {"PlayerTempPushMapCardBack", ""},
                                      {"AlreadyGetFlyBeeReward", 0},
                                      {"haveReportPhotoCollector", 0},
                                      {"KEY_AUDIO_MANAGER_SOUND_ON", 1},
                                      {"KEY_AUDIO_MANAGER_MUSIC_ON", 1},
                                      {"KEY_AUDIO_MANAGER_VOICE_ON", 1},
                                      {"KEY_AUDIO_MANAGER_SOUND_VOLUME", 0.5},
                                      {"KEY_AUDIO_MANAGER_MUSIC_VOLUME", 0.5}};

}  // namespace

void RichFolderTest::SetUp() {
  DownloadEverything();
  ChooseDownloadedThemes();
  WinADailyChallenge();
  LeaveAGameUnfinished();
  // The game is stopped before the copy, so that it writes no file while the folder is read, and
  // the time is noted for Restore.
  Stop();
  CopyFolder(options.dataDir, original_);
  leftAt_ = options.now;
  ASSERT_THAT(log.Problems(), ::testing::IsEmpty());
}

void RichFolderTest::DownloadEverything() {
  const FixtureContent group({{"alps/photo.svg", PlainSvg(24, 31)}});
  server.Serve("/alps", ReadFile(group.BundleFile("alps.ab")));
  server.Serve("/back", Png(kPicture));
  server.Serve("/preview", Png(kPreview));
  server.Serve("/face",
               ReadFile(DefaultContentDir() / content_layout::kBundleFolder / "card_face_3.ab"));
  // Catalogue keys follow the position in a list, not the id: kStillBackground, 2, is the second
  // entry, 70, and kAnimatedBackground, 3, is 71.
  ShipCatalogues({BuiltIn(57), Served(70), Served(71, /*animated=*/true)},
                 {{.id = 1, .isLocal = true}, {.id = 2, .url = server.Url("/back")}},
                 {{.id = 1, .isLocal = true},
                  {.id = 2, .url = server.Url("/face"), .sUrl = server.Url("/preview")}});

  const std::vector<std::string> deals = ShippedDeals("oneSuitNewDealLevels");
  server.Serve("/account/login", SuccessReply(R"({"userid":7,"sessionid":"s3"})"));
  server.Serve("/adstrategy", SuccessReply(R"({"cooldown":30,"freeDealsAfterLaunch":9})"));
  // The version 2 given here for each file is the one in the names served below, as in
  // fixedLevels_2.json.
  server.Serve("/appcfg", SuccessReply(R"({"timestamp":9000000000,"levelBaseUrl":"/files",
      "spiderLevels":{"fixedLevels":"2"},"common":{"pushMapConfig":"2","imageConfig":"2"}})"));
  server.Serve("/files/spider/fixedLevels_2.json",
               JsonUtils::ToJson(LevelConfig{"2", {deals.begin(), deals.begin() + 5}}));
  // The first group has 48 levels, so level 49, which carries image 10, is the first of the
  // downloaded group. WinADailyChallenge completes 49 levels to get past it. The doubled braces
  // are fmt's escape for single ones.
  server.Serve("/files/spider/pushMapConfig_2.json",
               fmt::format(R"({{"actData":{{"1":{{"levelGroup":[
      {{"levelCount":48,"imgLevel":[6],"imgIds":["2"]}},
      {{"remoteAb":{{"alps":"{}"}},"levelCount":24,"imgLevel":[49],"imgIds":["10"]}}]}}}}}})",
                           server.Url("/alps")));
  server.Serve("/files/spider/imageConfig_2.json",
               R"({"imgData":{"10":{"path":"alps/photo.png"}}})");

  Deploy(BackEndAt(server.Url()));
  StartQuickly();
  for (const auto& [key, value] : kRareValues) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
      GetPreferences().SetInt(key, *number);
    if (const auto* real = std::get_if<double>(&value)) GetPreferences().SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) GetPreferences().SetString(key, *text);
  }
  // The later starts get no deployment file, so they have to manage with what the start above has
  // stored.
  options.deploymentFile.clear();
  StartQuickly();
}

void RichFolderTest::ChooseDownloadedThemes() {
  OpenThemes();
  TapCell(kAnimatedBackground);
  // toggle_dontAsk is ticked before the first download, so that the cells tapped in the loop are
  // fetched without a question.
  Follow({"toggle_dontAsk", "btn_download"});
  for (const auto& [tab, key] : {std::pair{"btn_tab0", kStillBackground},
                                 {"btn_tab1", kServedBack},
                                 {"btn_tab2", kServedFace}}) {
    if (CanPress(tab)) Follow({tab});
    TapCell(key);
    EXPECT_EQ(Marks(key), "check") << tab;
  }
  CloseThemes();
}

void RichFolderTest::WinADailyChallenge() {
  Follow({"btn_game", "btn_daily", "btn_play"});
  // Leaves one move to the win: the ace in the second pile, Table1, goes onto the two and
  // completes king to ace.
  Deal({"Ks-2s", "As"});
  TapCard(Table1);
  AwaitResult();
  for (int level = 1; level <= 49; ++level) SendCommand<themes::CurPushMapLevelCompleteCommand>();
  for (const int suits : {2, 4}) Hall().SetStatistics(suits, Hall().GetStatistics(1));
}

void RichFolderTest::LeaveAGameUnfinished() {
  StartQuickly();
  Follow({"btn_game", "btn_newDeal"});
  // The tap moves the three from Table2 onto the four, which leaves Ks-3s and As | 2s: the table
  // PlayOn looks for, with that move to undo.
  Deal({"Ks-4s", "As | 2s", "3s"});
  TapCard(Table2);
  game->Wait(3);
  Follow({"btn_pushMap"});
  ReturnToTable();
  EarnAReward();
  ASSERT_EQ(Journey().completeLevel(), 49);
}

/// Gives the running deal other cards.
void RichFolderTest::Deal(const std::vector<std::string_view>& tables) {
  game->Settle();
  Game().GameCards = EndGame(tables);
  // The cards are stored and then read back by a new start, so the table on the screen is built
  // from them.
  Game().SaveGameCardsData();
  StartQuickly();
}

void RichFolderTest::Restore() {
  Stop();
  CopyFolder(original_, options.dataDir);
  options.now = leftAt_;
}

void RichFolderTest::VisitEveryScreen() {
  StartQuickly();
  Follow({"btn_settings", "btn_howToPlay", "btn_close", "btn_statistics"});
  for (const char* tab : {"btn_tab0", "btn_tab1", "btn_tab2"}) {
    if (CanPress(tab)) Follow({tab});
  }
  ReturnToTable();
  Follow({"btn_themes", "btn_tab1", "btn_tab2", "btn_close", "btn_game", "btn_daily"});
  ReturnToTable();
  Game().IsPushMapLevel() ? Follow({"btn_game", "btn_map"}) : Follow({"btn_pushMap"});
  // A panel over the map can hide the album button; when the button is not reachable within a
  // second, that panel is closed first.
  if (!game->WaitUntil([&] { return CanPress("btn_album"); }, 1)) Follow({"btn_close"});
  Follow({"btn_album"});
  ReturnToTable();
}

void RichFolderTest::PlayOn() {
  if (Hall().ADSState) EarnAReward();
  const PileMap before = Game().GameCards;
  // On the table from SetUp two taps on Table1 win: the two goes onto the three and turns up the
  // ace, which then follows. On another table a stock deal serves as the move to take back.
  const bool isNearlyWon = before == EndGame({"Ks-3s", "As | 2s"});
  TapCard(isNearlyWon ? Table1 : Stock);
  game->Settle();
  ASSERT_NE(Game().GameCards, before);
  game->PressKey(Key::Z);
  game->Settle();
  ASSERT_EQ(Game().GameCards, before);
  if (!isNearlyWon) return;

  const int wins = Hall().GetStatistics(1).GamesWon;
  TapCard(Table1);
  game->Settle();
  TapCard(Table1);
  AwaitResult();
  EXPECT_EQ(Hall().GetStatistics(1).GamesWon, wins + 1);
  SendEvent<NewDealGameEvent>();
  game->Step();
}

void RichFolderTest::StartQuickly() {
  Launch();
  // Long frames, since there are many starts and nobody watches.
  game->runFrame = [this] {
    game->runtime().Frame(Clock::kLongestFrame);
    FinishTransfers();
  };
  if (CanPress("toggle_agree")) Follow({"toggle_agree", "btn_start"});
  game->Settle();
}

void RichFolderTest::Follow(std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    std::ignore = game->WaitUntil([&] { return CanPress(button); }, 2);
    game->Press(button);
    for (int frame = 0; frame < 4; ++frame) game->Step();
  }
}

/// The game's time stands still meanwhile, so a slow server changes nothing.
void RichFolderTest::FinishTransfers() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // Nothing is waited for while something covers the game. Frame(0) lets replies be handled
  // without moving the clock, and the thread sleeps just while the network is busy. The limit
  // counts real time, since game time does not move here.
  while (!game->runtime().IsCovered() && !AreRequestsFinished()) {
    if (std::chrono::steady_clock::now() > giveUp)
      throw std::runtime_error("a transfer does not end");
    if (GetHttp().IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game->runtime().Frame(0);
  }
}

void RichFolderTest::ReturnToTable() {
  // The two bars stay open, so more than two panels means a dialog. After five closings the
  // assertion gives up instead of looping on a panel that stays.
  for (int closed = 0; game->State().panels.size() > 2; ++closed) {
    ASSERT_LT(closed, 5) << game->State().panels.back();
    Follow({"btn_close"});
  }
  game->Settle();
}

void RichFolderTest::EarnAReward() {
  // The callback is empty: what counts here is that an ad has been shown and closed, not its
  // reward.
  SendCommand<services::TryShowRewardAdCommand>(services::ENUM_AD_LOCATION::UseMagicWandReward,
                                                [] {});
  for (int frame = 0; frame < 35; ++frame) game->Step();
  Follow({"btn_close"});
}

void RichFolderTest::AwaitResult() {
  ASSERT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); }));
}

}  // namespace vorqa::test
