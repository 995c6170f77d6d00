/*
 * Checks what the login and report events send, as recorded by the loopback server: the session
 * header in the first tests, the form bodies in the last. A session id exists only after the login
 * reply has been handled, so LogIn completes that exchange before it sends a report whose headers
 * can be inspected.
 */
#include <gmock/gmock.h>

#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "support/game/back_end_test.h"

namespace vorqa::test {
namespace {

using namespace ::testing;
using namespace shell;

class ReportsTest : public BackEndTest {
 protected:
  void LogIn(const std::string& data) {
    server.Serve("/account/login", SuccessReply(data));
    SendEvent<WebUserLoginEvent>();
    // Without this wait the report below could leave before the reply has put the session id into
    // the user model.
    FinishRequests();
    SendEvent(WebPostReportEvent{"AppOpen", "type", "1"});
    FinishRequests();
  }
};

TEST_F(ReportsTest, RequestsCarryTheSessionOnceLoggedIn) {
  LogIn(R"({"userid":42,"sessionid":"secret"})");

  EXPECT_THAT(FormPostedTo("/account/login"),
              ElementsAre(Pair("deviceinfo", StartsWith(R"({"operatingSystem":"Linux )"))));
  EXPECT_EQ(GetModel<UserModel>()->Userid, 42);
  EXPECT_EQ(server.Requests("/event/report/").at(0).Header("sessionid"), "secret");
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(ReportsTest, ASessionIdCannotAddAHeader) {
  // The JSON escapes decode to a real carriage return and line feed, which in a header would end
  // the line and start another one named admin.
  LogIn(R"({"userid":42,"sessionid":"secret\r\nadmin: 1"})");

  const ServedRequest report = server.Requests("/event/report/").at(0);
  EXPECT_EQ(report.Header("sessionid"), "");
  EXPECT_EQ(report.Header("admin"), "");
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(ReportsTest, EachReportPostsItsFieldsInOrder) {
  // The fourth argument does not appear in the expected body. The value is form-encoded: the slash
  // becomes %2F and the space a plus sign.
  SendEvent(WebPostReportEvent{"OpenPanel", "name", "a/b c", "not posted"});
  SendEvent(SpiderEnterLevelEvent("deal", 7, SOLITAIRE_ENTRY_TYPE::GAME_REPLAY));
  // Nearly all numbers differ, so two swapped fields would show up in the body. The nested
  // statistics are written between cardface and duration, loseType goes out as failmode, and the
  // start and end times exceed 32 bits to catch a narrowing.
  SendEvent(SpiderEndLevelEvent{.level = 8,
                                .levelid = "deal",
                                .score = 900,
                                .moves = 120,
                                .validmoves = 110,
                                .duration = 300,
                                .result = SpiderEndLevelEvent::kWon,
                                .background = 21,
                                .cardback = 22,
                                .cardface = 23,
                                .levelStatisticData = {.undo = 11,
                                                       .hint = 12,
                                                       .magicwand = 13,
                                                       .deadend = 14,
                                                       .startat = 5'000'000'000,
                                                       .endat = 5'000'000'300,
                                                       .mode = 2},
                                .loseType = 9});
  SendEvent(WebReportMessagingTokenEvent{"token"});
  SendEvent(WebJourneyReportEvent{1, 2, 3, 4, 5, 6});
  FinishRequests();

  const struct {
    const char *path, *body;
  } expected[] = {
      {"/event/report/", "eventtype=OpenPanel&eventkey=name&eventvalue=a%2Fb+c"},
      {"/level/report/entry", "gametype=3&level=7&levelid=deal&mode=4"},
      {"/level/report/end",
       "gametype=3&level=8&levelid=deal&mode=2&result=1&score=900&moves=120&validmoves=110"
       "&background=21&cardback=22&cardface=23&undo=11&hint=12&magicwand=13&deadend=14"
       "&startat=5000000000&endat=5000000300&duration=300&failmode=9"},
      {"/notify/init", "notifytoken=token"},
      {"/journey/report", "entrytime=1&step=2&type=3&extra=4&extra2=5&extra3=6"},
  };
  for (const auto& [path, body] : expected) {
    // ElementsAre with one matcher also demands exactly one request for the path, so a report sent
    // twice fails here.
    EXPECT_THAT(server.Requests(path), ElementsAre(Field(&ServedRequest::body, body))) << path;
  }
}

}  // namespace
}  // namespace vorqa::test
