
/*
 * Plays the whole game against a back end on loopback and checks what it takes from the server,
 * what it reports, and that a failing server does no harm. The fixture points the game at the
 * server before anything is launched, and a test sets the replies before the launch that asks for
 * them. Requests run beside the game, so a test waits for them to finish before it reads what the
 * server received. Ads are watched through whether something covers the game.
 */
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "framework/json/json_utils.h"
#include "play/play_test.h"
#include "services/sdk/local_services.h"
#include "shell/events/game_events.h"
#include "shell/records/level_records.h"
#include "shell/tables/panel_res.h"
#include "support/data_folder.h"
#include "support/game/back_end_test.h"
#include "support/game/boards.h"
#include "support/game/proven_deals.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::test {
namespace {

using namespace ::testing;
using themes::ENUM_JOURNEY_EVENT_TYPE;

/// The whole game with a back end on loopback.
class OnlineTest : public PlayTest {
 protected:
  // The server is a member, so it already has its address when this body runs, and no game has
  // been launched yet.
  OnlineTest() { Deploy(BackEndAt(server.Url())); }

  void FinishRequests() {
    // One frame runs before the first look, so that requests begun in that frame are awaited too.
    game->Step();
    ASSERT_TRUE(RunUntil(AreRequestsFinished));
  }

  std::vector<HttpFields> FormsOf(const std::string& path) const {
    std::vector<HttpFields> forms;
    for (const ServedRequest& request : server.Requests(path)) forms.push_back(request.Form());
    return forms;
  }

  // Matches a form whose first fields are the given ones, in the same order, whatever follows
  // them. The size is checked first, since std::equal would otherwise read past the end of a
  // shorter form. The fields are copied because the matcher outlives the call.
  static auto Begins(const HttpFields& fields) {
    return Truly([fields](const HttpFields& form) {
      return form.size() >= fields.size() && std::equal(fields.begin(), fields.end(), form.begin());
    });
  }

  /// Asks for a new deal, and tells whether an ad came first.
  bool NewDealBringsAd() {
    // The deal on the table has to come to rest first. Without an ad the wait gives up after a
    // second, and an ad that came is left open for the caller.
    game->Settle();
    SendEvent<shell::NewDealGameEvent>();
    return game->WaitUntil([&] { return game->runtime().IsCovered(); }, 1);
  }

  LoopbackServer server;
};

// All replies are in place before the launch, since the game asks for them as it starts.
TEST_F(OnlineTest, TheGameLogsInTakesItsUpdatesAndReports) {
  const std::vector<std::string> deals = ShippedDeals("oneSuitNewDealLevels");
  server.Serve("/account/login", SuccessReply(R"({"userid":7,"sessionid":"s3"})"));
  // The version named here leads the game to the level file below, which carries it in its name.
  server.Serve("/appcfg",
               SuccessReply(R"({"timestamp":9000000000,"spiderLevels":{"fixedLevels":"9.0.0"}})"));
  server.Serve("/static/level/spider/spider/fixedLevels_9.0.0.json",
               JsonUtils::ToJson(shell::LevelConfig{"9.0.0", {deals[0], deals[1]}}));
  server.Serve("/adstrategy",
               SuccessReply(R"({"freeDealsAfterLaunch":1,"freeDealsForNewUser":0})"));

  // Launched without going on to the table, because the first start asks the player to agree.
  Launch();
  // The updates must be in before the first deal, or it could not come from the downloaded levels.
  FinishRequests();
  game->Press("toggle_agree");
  game->Press("btn_start");
  ASSERT_TRUE(NewDealBringsAd()) << "this strategy has no free deal for a new player";
  game->Press("btn_close");
  services::GetLocalServices().cloud.RaiseToken("push");
  FinishRequests();

  const auto entries = server.Requests("/level/report/entry");
  // One entry is for the first deal and one for the new deal that brought the ad.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Header("sessionid"), "s3");
  EXPECT_THAT(entries[0].Form(),
              Begins({{"gametype", "3"}, {"level", "1"}, {"levelid", deals[0]}}));
  // Exactly one deal has ended: the first, left for the new one. The deal still on the table has
  // no end to report.
  EXPECT_THAT(FormsOf("/level/report/end"),
              ElementsAre(IsSupersetOf(HttpFields{{"levelid", deals[0]}, {"result", "2"}})));
  EXPECT_THAT(
      FormsOf("/event/report/"),
      Contains(Begins({{"eventtype", "AppOpen"}, {"eventkey", "type"}, {"eventvalue", "1"}})));
  EXPECT_THAT(FormsOf("/adshow/report"),
              Contains(Begins({{"type", "3"}, {"adtype", "2"}, {"adlocation", "301"}})));
  EXPECT_THAT(FormsOf("/notify/init"), ElementsAre(HttpFields{{"notifytoken", "push"}}));
}

TEST_F(OnlineTest, TheJourneyIsReportedAsItIsPlayed) {
  // A failed assertion returns only from this lambda, and the test goes on.
  const auto press = [this](std::string_view button) {
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress(button); })) << button;
    game->Press(button);
    game->Wait(0.5);
  };
  // Wins without playing a whole deal: it stores a table that lacks one move, starts again so that
  // the game lays it out, and taps the ace that completes the run.
  const auto win = [this] {
    game->Settle();
    // Reports already under way should reach the server before the restart.
    FinishRequests();
    Game().GameCards = EndGame({"Ks-2s", "As"});
    Game().SaveGameCardsData();
    Start();
    // EndGame puts the ace in the second pile, which has index 1.
    game->Tap(drive::ReadPiles()[1].cards.back().point);
  };
  Start();
  // The first win unlocks the journey; the second, after the buttons, is won on a journey level.
  win();
  for (const char* button : {"btn_play", "btn_close", "btn_play"}) press(button);
  win();
  FinishRequests();

  std::vector<std::string> reports;
  for (const HttpFields& form : FormsOf("/journey/report")) {
    reports.emplace_back();
    // Fields are joined in the order they were sent, so a changed order fails as well as a changed
    // value.
    for (const auto& [name, value] : form) reports.back() += name + "=" + value + " ";
  }
  // Builds the same kind of line: report(1, enter) gives "entrytime=1 step=0 type=", the number of
  // the type, and then " extra=0 extra2=0 extra3=0 " with its closing space.
  const auto report = [](int visits, ENUM_JOURNEY_EVENT_TYPE type, int extra = 0) {
    return fmt::format("entrytime={} step=0 type={} extra={} extra2=0 extra3=0 ", visits, int(type),
                       extra);
  };
  using enum ENUM_JOURNEY_EVENT_TYPE;
  // Other reports may come between these. The reward and the unlocking carry visit 0, as they come
  // before the map is first opened.
  EXPECT_THAT(reports, IsSupersetOf({report(0, reward, 1), report(0, unlock), report(1, enter),
                                     report(1, deal), report(1, result, 1)}));
}

// Each fault is played against the same starting data, and must cost neither a frame nor a changed
// file compared with playing offline.
TEST_F(OnlineTest, ABadServerCostsNothing) {
  using Delivery = ServedReply::Delivery;
  const std::string levelFile = "/static/level/spider/spider/fixedLevels_";
  const std::vector<std::string> deals = ShippedDeals("oneSuitNewDealLevels");
  const auto offer = [](const char* version) {
    return SuccessReply(fmt::format(
        R"({{"timestamp":9000000000,"spiderLevels":{{"fixedLevels":"{}"}}}})", version));
  };
  // A good day first, so that there is something to lose.
  server.Serve("/appcfg", offer("2"));
  server.Serve(levelFile + "2.json",
               JsonUtils::ToJson(shell::LevelConfig{"2", {deals[0], deals[1]}}));
  // So many free deals keep ads out of the plays that are compared.
  server.Serve("/adstrategy",
               SuccessReply(R"({"freeDealsAfterLaunch":9,"freeDealsForNewUser":9})"));
  Start();
  FinishRequests();
  // The game is stopped before its folder is copied, so that nothing writes to it meanwhile.
  Stop();
  const std::filesystem::path goodDay = temp.path() / "good";
  CopyFolder(options.dataDir, goodDay);

  // Plays without waiting for the server, and gives the frames that this took.
  const auto play = [&, now = options.now](const std::string& root) {
    // Each play gets the same folder and the same clock, so that a difference can only come from
    // the server.
    Stop();
    CopyFolder(goodDay, options.dataDir);
    Deploy(BackEndAt(root));
    options.now = now;
    Start();
    game->Settle();
    SendEvent<shell::NewDealGameEvent>();
    game->Settle();
    game->Tap(drive::ReadPiles()[spider::Stock].cards.back().point);
    game->Settle();
    // Read before the menu is pressed. If the game had waited for a reply, more frames than
    // offline would have passed.
    const auto frames = GetClock().FrameNumber();
    // The play clock stands while the replies are awaited.
    game->Press("btn_game");
    return frames;
  };
  // This first play sets the measure, in frames and in files, for the ones that follow.
  const auto offlineFrames = play("");
  const DataFolder offline(options.dataDir);
  // Without the stored level file, the comparison could not show that it is kept.
  ASSERT_TRUE(offline.files.contains("config/fixedLevels.json"));
  const auto expectNoCost = [&](const std::string& root, bool hangs = false) {
    EXPECT_EQ(play(root), offlineFrames);
    // Held replies are let go only after the play has been measured; otherwise the requests
    // awaited next would still hang.
    if (hangs) server.Release();
    FinishRequests();
    EXPECT_THAT(DataFolder(options.dataDir).Differences(offline), IsEmpty());
  };
  expectNoCost(RefusingUrl());

  // It would do for any of the requests, if it arrived in good order.
  const std::string reply =
      SuccessReply(R"({"userid":7,"sessionid":"s","spiderLevels":{"fixedLevels":"3"}})");
  // Holds a different deal from the good day's two, so that taking it would change the stored
  // file.
  const std::string file = JsonUtils::ToJson(shell::LevelConfig{"3", {deals[2]}});
  // Each fault makes a bad reply out of a good one, or ignores the good one and makes its own. The
  // huge one adds 3 << 20 spaces, which is 3 MiB, to a body that is otherwise right.
  const struct {
    const char* name;
    std::function<ServedReply(const std::string& good)> spoil;
  } faults[] = {
      {"500",
       [](auto& good) {
         // The body is perfect, so the status alone must keep the game from using it.
         return ServedReply{good, 500};
       }},
      {"closed early",
       [](auto& good) { return ServedReply{.body = good, .delivery = Delivery::Cut}; }},
      {"cut", [](auto& good) { return ServedReply{good.substr(0, good.size() - 1)}; }},
      {"huge", [](auto& good) { return ServedReply{good + std::string(3 << 20, ' ')}; }},
      {"deep",
       [](auto&) {
         // Arrays nested 9000 deep, which a parser that recurses without a limit might not
         // survive.
         return ServedReply{SuccessReply(std::string(9000, '[') + std::string(9000, ']'))};
       }},
      {"no JSON", [](auto&) { return ServedReply{"<html>\xff Sign in to this network"}; }},
      {"null", [](auto&) { return ServedReply{SuccessReply("null")}; }},
      {"wrong type", [](auto&) { return ServedReply{SuccessReply("[1]")}; }},
      {"wrong members",
       [](auto&) {
         // Well-formed JSON in which the members that the game reads have the wrong types.
         return ServedReply{
             SuccessReply(R"({"sessionid":{},"spiderLevels":[3],"cooldown":"soon"})")};
       }},
      // Last, since a server that has been released holds nothing back again.
      {"hanging", [](auto& good) {
         // The status is bad too, so that the reply is still a fault once it is released.
         return ServedReply{.body = good, .status = 500, .delivery = Delivery::Silent};
       }}};
  for (const auto& [name, spoil] : faults) {
    SCOPED_TRACE(name);
    // A sample reply tells whether this fault holds its answers back.
    const bool hangs = spoil(file).delivery == Delivery::Silent;
    for (const char* path : {"/account/login", "/appcfg", "/adstrategy", "/event/report/",
                             "/level/report/entry", "/level/report/end"}) {
      server.Answer(path, spoil(reply));
    }
    server.Answer(levelFile + "3.json", spoil(file));
    expectNoCost(server.Url(), hangs);

    // Now the config alone is made good and offers version 3, so the game does ask for the level
    // file, which is still spoiled.
    const std::size_t downloads = server.Requests(levelFile + "3.json").size();
    server.Serve("/appcfg", offer("3"));
    expectNoCost(server.Url());
    // The spoiled file is asked for once and not again, and the stored levels stay as they were.
    EXPECT_EQ(server.Requests(levelFile + "3.json").size(), downloads + 1);
  }
}

// With no strategy from the server, the game goes by its own: one free new deal, and an ad with
// the second.
TEST_F(OnlineTest, AdsBeginAfterTheFreeDealsWhileTheServerHangs) {
  for (const char* path : {"/account/login", "/appcfg", "/adstrategy"}) {
    server.Answer(path, {.delivery = ServedReply::Delivery::Silent});
  }
  Start();
  EXPECT_FALSE(NewDealBringsAd());
  EXPECT_THAT(Texts(), Not(Contains("Ad placeholder")));
  ASSERT_TRUE(NewDealBringsAd());
  // The ad lies over the table, so its buttons are out of reach.
  EXPECT_FALSE(CanPress("btn_game"));

  // Forty seconds pass under the ad and the back key closes it. The same time spent away from the
  // game, further down, does bring an ad.
  game->Wait(40);
  game->PressKey(Key::Back);
  game->Wait(0.1);
  game->Settle();
  EXPECT_FALSE(game->runtime().IsCovered()) << "time under an ad earns no ad for coming back";
  EXPECT_THAT(game->State().panels,
              UnorderedElementsAre(shell::PanelRes::TOP_MENU, shell::PanelRes::GAME_MENU));

  game->Pause(40);
  game->Wait(0.1);
  EXPECT_TRUE(game->runtime().IsCovered());

  // The free deal was used up in the session before, so this one shows the banner that was missing
  // at first.
  Start();
  game->Wait(1.5);
  EXPECT_THAT(Texts(), Contains("Ad placeholder")) << "the banner";
  // Lets the held requests end before the fixture is taken down.
  server.Release();
}

}  // namespace
}  // namespace vorqa::test
