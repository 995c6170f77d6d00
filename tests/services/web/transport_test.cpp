/*
 * Tests the way to the back end from the bottom up: the task queue, a single request with its
 * headers, the reply a callback gets on failure, and finally the start-up requests against bad or
 * absent servers. Those last tests send the same group of requests again and again and then check
 * that login, ad settings and config folder are as they were before.
 */
#include <gmock/gmock.h>

#include "framework/json/json_utils.h"
#include "services/sdk/local_services.h"
#include "services/web/web_manager.h"
#include "services/web/work_queue.h"
#include "shell/commands/player_commands.h"
#include "shell/events/web_events.h"
#include "shell/models/config_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"
#include "support/game/back_end_test.h"

namespace vorqa::test {
namespace {

using namespace ::testing;
using namespace services;
using namespace shell;
using enum ServedReply::Delivery;

class TransportTest : public BackEndTest {
 protected:
  /// What start-up asks of the back end.
  void SendStartUpRequests() {
    SendEvent<WebUserLoginEvent>();
    SendCommand<LoadVersionConfigCommand>();
    SendEvent<WebGetVersionConfigEvent>();
    SendEvent<WebGetAdsConfigEvent>();
  }

  // Holds only while no earlier request in the test has succeeded. A missing config folder shows
  // that neither a downloaded file nor a version record was written.
  void ExpectNothingChanged() {
    EXPECT_FALSE(GetModel<UserModel>()->IsUserLogin());
    EXPECT_EQ(JsonUtils::ToJson(GetModel<ConfigModel>()->AdsConfig),
              JsonUtils::ToJson(AppConfig::AdsConfigDefault));
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "config"));
  }
};

TEST_F(TransportTest, TheQueueRunsOneTaskAFrameAndSurvivesOneThatThrows) {
  std::string ran;
  WorkQueue::Instance().AddTask([&] { ran += 'a'; });
  WorkQueue::Instance().AddTask([] { throw std::runtime_error("from a task"); });
  WorkQueue::Instance().AddTask([&] { ran += 'c'; });
  // Tells the fixture to expect the error thrown by the second task.
  expectedFailures = 1;

  // The four frames run the first task, the one that throws, the third, and then an empty queue,
  // so the text grows in the first and third frame.
  for (const char* expected : {"a", "a", "ac", "ac"}) {
    RunFrames();
    EXPECT_EQ(ran, expected);
  }
}

TEST_F(TransportTest, ARequestCarriesItsQueryAndTheNineHeadersInOrder) {
  UserModel& user = *GetModel<UserModel>();
  GetLocalServices().tracking.attributionId = "a\"b";
  user.AdID = "c\r\nadmin: 1";
  WebCommand command{"/path"};
  command.Variables.InputInt("a", 1);
  command.Variables.InputString("b", "x y&z");
  // A repeated name throws and leaves the first value in place: the target below still has a=1.
  EXPECT_THROW(command.Variables.InputInt("a", 2), std::invalid_argument);

  WebManager::Instance().Get(command);
  FinishRequests();

  const ServedRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/path?a=1&b=x+y%26z");
  // Both ids travel inside a JSON text, where the quote and the line break are escaped. The raw
  // string therefore holds a backslash followed by r and n, and the header stays on one line.
  const HttpFields expected = {
      {"deviceid", user.DeviceId},
      {"sessionid", ""},
      {"channel", "Google"},
      {"gameid", "3"},
      {"version", "1.0.7"},
      {"gametype", "3"},
      {"plan", std::to_string(user.DevicePlan)},
      {"launch", "2"},
      {"thirdpartyid", R"({"attribution_adid":"a\"b","googleads_id":"c\r\nadmin: 1"})"}};
  // Other headers may come first, so the last nine are compared. Asking a span for more elements
  // than it has is undefined, hence the check before it.
  ASSERT_GE(request.headers.size(), expected.size());
  EXPECT_THAT(std::span(request.headers).last(expected.size()), ElementsAreArray(expected));
}

TEST_F(TransportTest, AFailureReachesTheCallbackAsAReplyOfItsOwn) {
  // The body would count as a success if it were passed on. The status wins, and the callback gets
  // a reply built on this side with its own code and reason.
  server.Answer("/error", {.body = SuccessReply("{}"), .status = 500});
  std::string reply;
  WebManager::Instance().Post({"/error", [&](const std::string& text) { reply = text; }});
  FinishRequests();
  EXPECT_EQ(reply, R"({"code":-10001,"reason":"HTTP status 500"})");
}

TEST_F(TransportTest, ABadServerChangesNothing) {
  // This data would satisfy each of the three requests.
  const std::string data = R"({"sessionid":"secret","cooldown":5,"common":{"a":"1.0.0"}})";
  const std::string good = SuccessReply(data);
  // Most of these fail for one reason alone. The cut after "secret" leaves broken JSON that
  // contains the session id, which must not reach the log, while the added 1 MiB of spaces keeps
  // the JSON valid and tests the size.
  const ServedReply cases[] = {
      {.body = good, .status = 500},
      {.body = good, .delivery = Silent},
      {.body = good, .delivery = Cut},
      {.body = good.substr(0, good.find("secret") + 6)},
      {.body = good + std::string(1 << 20, ' ')},
      {.body = std::string(20'000, '[')},
      {.body = R"({"code":7,"reason":"no","data":)" + data + "}"},
      {.body = SuccessReply(R"({"sessionid":["secret"],"cooldown":"soon","common":5})")},
      {.body = SuccessReply("null")},
      {.body = "[]"},
      {.body = ""},
  };
  for (const ServedReply& reply : cases) {
    SCOPED_TRACE(reply.body.substr(0, 80));
    for (const char* path : {"/account/login", "/appcfg", "/adstrategy"})
      server.Answer(path, reply);
    // A silent server is noticed only through the timeout, so that case gets a short one. The
    // other cases set it back to 6, which makes their order irrelevant.
    WebProxy::Instance().netTimeOut = reply.delivery == Silent ? 0.1f : 6;
    SendStartUpRequests();
    FinishRequests();
    ExpectNothingChanged();
  }
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(TransportTest, WithoutAServerEveryRequestFailsQuietly) {
  // Covers a deployment with no server root and one whose root refuses connections. Unlike a bad
  // reply, neither may log a problem.
  for (const std::string& root : {std::string(), RefusingUrl()}) {
    RestartWithDeployment(fmt::format(R"({{"outerServerHost": "{}"}})", root));
    SendStartUpRequests();
    SendEvent(WebPostReportEvent{"AppOpen", "type", "1"});
    FinishRequests();
    ExpectNothingChanged();
  }
  EXPECT_THAT(log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace vorqa::test
