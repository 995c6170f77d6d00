
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "framework/json/json_utils.h"
#include "play/play_test.h"
#include "services/sdk/local_services.h"
#include "shell/events/game_events.h"
#include "shell/models/config_model.h"
#include "shell/records/level_records.h"
#include "shell/tables/panel_res.h"
#include "support/game/back_end_test.h"
#include "support/game/proven_deals.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::test {
namespace {

using namespace ::testing;

/// The whole game with a back end on loopback.
class OnlineTest : public PlayTest {
 protected:
  OnlineTest() { Deploy(BackEndAt(server.Url())); }

  void FinishRequests() {
    game->Step();
    ASSERT_TRUE(RunUntil(AreRequestsFinished));
  }

  std::vector<HttpFields> FormsOf(const std::string& path) const {
    std::vector<HttpFields> forms;
    for (const ServedRequest& request : server.Requests(path)) forms.push_back(request.Form());
    return forms;
  }

  static auto Begins(const HttpFields& fields) {
    return Truly([fields](const HttpFields& form) {
      return form.size() >= fields.size() && std::equal(fields.begin(), fields.end(), form.begin());
    });
  }

  /// Asks for a new deal, and tells whether an ad came first.
  bool NewDealBringsAd() {
    game->Settle();
    SendEvent<shell::NewDealGameEvent>();
    return game->WaitUntil([&] { return game->runtime().IsCovered(); }, 1);
  }

  LoopbackServer server;
};

TEST_F(OnlineTest, TheGameLogsInTakesItsUpdatesAndReports) {
  const std::vector<std::string> deals = ShippedDeals("oneSuitNewDealLevels");
  server.Serve("/account/login", SuccessReply(R"({"userid":7,"sessionid":"s3"})"));
  server.Serve("/appcfg",
               SuccessReply(R"({"timestamp":9000000000,"spiderLevels":{"fixedLevels":"9.0.0"}})"));
  server.Serve("/static/level/spider/spider/fixedLevels_9.0.0.json",
               JsonUtils::ToJson(shell::LevelConfig{"9.0.0", {deals[0], deals[1]}}));
  server.Serve("/adstrategy",
               SuccessReply(R"({"freeDealsAfterLaunch":1,"freeDealsForNewUser":0})"));

  Launch();
  FinishRequests();
  game->Press("toggle_agree");
  game->Press("btn_start");
  ASSERT_TRUE(NewDealBringsAd()) << "this strategy has no free deal for a new player";
  game->Press("btn_close");
  services::GetLocalServices().cloud.RaiseToken("push");
  game->Settle();
  SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
  game->Press("btn_pushMap");
  FinishRequests();

  const auto entries = server.Requests("/level/report/entry");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Header("sessionid"), "s3");
  EXPECT_THAT(entries[0].Form(),
              Begins({{"gametype", "3"}, {"level", "1"}, {"levelid", deals[0]}}));
  EXPECT_THAT(FormsOf("/level/report/end"),
              ElementsAre(IsSupersetOf(HttpFields{{"levelid", deals[0]}, {"result", "2"}})));
  EXPECT_THAT(
      FormsOf("/event/report/"),
      Contains(Begins({{"eventtype", "AppOpen"}, {"eventkey", "type"}, {"eventvalue", "1"}})));
  EXPECT_THAT(FormsOf("/adshow/report"),
              Contains(Begins({{"type", "3"}, {"adtype", "2"}, {"adlocation", "301"}})));
  EXPECT_THAT(FormsOf("/notify/init"), ElementsAre(HttpFields{{"notifytoken", "push"}}));
  EXPECT_THAT(FormsOf("/journey/report"),
              Contains(IsSupersetOf(HttpFields{{"type", "3"}, {"entrytime", "1"}})));
}

TEST_F(OnlineTest, ABadServerCostsNoFrameAndNothingSaved) {
  const auto saved = [] {
    return std::tuple(GetPreferences().GetString("SpiderGameCards"),
                      GetPreferences().GetString("SpiderOpList"),
                      JsonUtils::ToJson(GetModel<shell::ConfigModel>()->AdsConfig));
  };
  const auto dealFromStock = [&] {
    game->Settle();
    game->Tap(drive::ReadPiles()[10].cards.back().point);
    game->Settle();
  };
  Deploy(BackEndAt(""));
  Start();
  dealFromStock();
  Start();
  const auto startUpFrames = GetClock().FrameNumber();
  const auto before = saved();

  const auto play = [&] {
    Start();
    EXPECT_EQ(GetClock().FrameNumber(), startUpFrames);
    dealFromStock();
    EXPECT_NE(saved(), before);
    game->Press("btn_undo");
    game->Settle();
  };
  Deploy(BackEndAt(RefusingUrl()));
  play();
  FinishRequests();
  EXPECT_EQ(saved(), before);

  using enum ServedReply::Delivery;
  const std::string good = SuccessReply(
      R"({"sessionid":"s","cooldown":5,"timestamp":9000000000,"spiderLevels":{"fixedLevels":"9.0.0"}})");
  const ServedReply replies[] = {
      {.body = good, .status = 500},
      {.body = good, .delivery = Cut},
      {.body = good.substr(0, good.size() / 2)},
      {.body = good + std::string(1 << 22, ' ')},
      {.body = SuccessReply(R"({"sessionid":[],"cooldown":"soon","spiderLevels":5})")},
      {.body = good, .delivery = Silent}};
  Deploy(BackEndAt(server.Url()));
  for (const ServedReply& reply : replies) {
    SCOPED_TRACE(&reply - replies);
    for (const char* path : {"/account/login", "/appcfg", "/adstrategy", "/event/report/"})
      server.Answer(path, reply);
    play();
    if (reply.delivery != Silent) FinishRequests();
    EXPECT_EQ(saved(), before);
  }
  EXPECT_GE(server.Requests("/appcfg").size(), std::size(replies) - 1);
  EXPECT_THAT(server.Requests("/static/level/spider/spider/fixedLevels_9.0.0.json"), IsEmpty());
  server.Release();
}

TEST_F(OnlineTest, AdsBeginAfterTheFreeDealsWhileTheServerHangs) {
  for (const char* path : {"/account/login", "/appcfg", "/adstrategy"}) {
    server.Answer(path, {.delivery = ServedReply::Delivery::Silent});
  }
  Start();
  EXPECT_FALSE(NewDealBringsAd());
  EXPECT_THAT(Texts(), Not(Contains("Ad placeholder")));
  ASSERT_TRUE(NewDealBringsAd());
  EXPECT_FALSE(CanPress("btn_game"));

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

  Start();
  game->Wait(1.5);
  EXPECT_THAT(Texts(), Contains("Ad placeholder")) << "the banner";
  server.Release();
}

}  // namespace
}  // namespace vorqa::test
