/*
 * Checks how the platform layer passes events between the game, the outside services and the back
 * end. The fixture restarts the game with a deployment that points at the test server, then
 * records each call the local services receive. Tokens and messages are raised from another thread
 * and take effect when the game next runs a frame; where they go depends on whether the login is
 * still to come, under way or done.
 */
#include <gmock/gmock.h>

#include <thread>

#include "services/platform/platform.h"
#include "services/sdk/local_services.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "support/game/back_end_test.h"

namespace vorqa::test {
namespace {

using namespace ::testing;
using namespace services;
using namespace shell;

class BridgesTest : public BackEndTest {
 protected:
  BridgesTest() {
    // Doubled braces are fmt's way to write a single one; the lone pair takes the server's
    // address.
    RestartWithDeployment(fmt::format(R"({{"outerServerHost": "{}", "devkey": "key",
        "attributionAppToken": "app", "socialAppId": "id", "mEventMap": {{"Level2": "abc123"}}}})",
                                      server.Url()));
    server.Serve("/account/login", SuccessReply(R"({"userid":1,"sessionid":"session"})"));
    GetLocalServices().onCall.Add([this](const std::string& call) { calls.push_back(call); });
  }

  void StartServices() {
    Platform::Instance().InitAllSdk();
    RunFrames();
    // Forgets the calls of the start, so that a test sees what its own steps cause.
    calls.clear();
  }
  void LogIn() {
    SendEvent<WebUserLoginEvent>();
    FinishRequests();
  }

  // As the real services do, from a thread of their own.
  static void RaiseToken(const std::string& token) {
    // The temporary jthread joins at the end of the statement, so the service's call has returned
    // before the test goes on.
    std::jthread(&LocalCloudService::RaiseToken, &GetLocalServices().cloud, token);
  }
  static void RaiseMessage(const PushMessage& message) {
    std::jthread(&LocalCloudService::RaiseMessage, &GetLocalServices().cloud, message);
  }

  std::vector<std::string> calls;
};

TEST_F(BridgesTest, TheServicesStartInOrderAndAReturnActivatesTheAppAgain) {
  RunFrames();
  const std::string device = GetModel<UserModel>()->DeviceId;
  Platform::Instance().InitAllSdk();
  RunFrames();
  // Pausing comes before the check to show that it adds no call; the return adds one.
  runtime->SetPaused(true);
  EXPECT_THAT(calls, ElementsAre("tracking start app customid=" + device, "attribution init key",
                                 "attribution id " + device, "attribution start",
                                 "attribution start revenue", "cloud check", "social init id",
                                 "social activate", "cloud start"));
  calls.clear();
  runtime->SetPaused(false);
  EXPECT_THAT(calls, ElementsAre("social activate"));
}

TEST_F(BridgesTest, AReportReachesAnalyticsOnlyOnceThatIsReadyAndTheBackEndAlways) {
  const auto report = [] {
    Platform::Instance().OnReportEvent(ReportEvent::AppOpen, ReportKey::type, "1");
  };
  // Analytics refuses to start and gives this text as the reason, which must reach the log as a
  // problem.
  GetLocalServices().cloud.obstacle = "too old";
  StartServices();
  report();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("too old")));

  GetLocalServices().cloud.obstacle.reset();
  StartServices();
  report();
  Platform::Instance().OnAttributionEvent(AttributionEvent::Level2);
  // The deployment's mEventMap turns Level2 into abc123 for the tracking service, while
  // attribution receives the name itself.
  EXPECT_THAT(calls,
              ElementsAre("cloud event AppOpen type=1", "attribution event Level2 UNKNOW=UNKNOW",
                          "tracking event abc123"));
  FinishRequests();
  // Both AppOpen reports are here, the one analytics missed included. The attribution event is not
  // among them.
  EXPECT_EQ(server.Requests("/event/report/").size(), 2u);
}

TEST_F(BridgesTest, ATokenBeforeTheLoginGoesWithItAndALaterOneAlone) {
  StartServices();
  RaiseToken("secret-1");
  // The token has been raised, but the model may change on the game's thread alone, so it stays
  // empty until a frame runs.
  EXPECT_EQ(GetModel<UserModel>()->MessagingToken, "") << "touched by the service's thread";
  RunFrames();
  LogIn();
  EXPECT_THAT(FormPostedTo("/account/login"),
              ElementsAre(Key("deviceinfo"), Pair("notifytoken", "secret-1")));

  RaiseToken("secret-2");
  FinishRequests();
  EXPECT_THAT(FormPostedTo("/notify/init"), ElementsAre(Pair("notifytoken", "secret-2")));
  // A token that has been sent is not kept in the model.
  EXPECT_EQ(GetModel<UserModel>()->MessagingToken, "");
  EXPECT_THAT(calls, ElementsAre("tracking push token secret-1", "tracking push token secret-2"));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(BridgesTest, WhatArrivesDuringTheLoginIsReportedAfterItsReply) {
  StartServices();
  // The login is sent but not finished, so what follows arrives between the request and its reply.
  SendEvent<WebUserLoginEvent>();
  RaiseToken("token");
  RaiseMessage(
      {.data = {{"z", "1"}, {"z", "2"}, {"b", std::nullopt}, {std::nullopt, "3"}, {"a", "4"}}});
  FinishRequests();

  EXPECT_THAT(FormPostedTo("/account/login"), ElementsAre(Key("deviceinfo")));
  EXPECT_THAT(FormPostedTo("/notify/init"), ElementsAre(Pair("notifytoken", "token")));
  EXPECT_THAT(FormPostedTo("/event/report/"),
              ElementsAre(Pair("eventtype", "MessagingNotify"), Pair("eventkey", "json"),
                          Pair("eventvalue", R"({"z":"1","a":"4"})")));
  // Emptied once reported, so that the message is not sent twice.
  EXPECT_EQ(GetModel<UserModel>()->MessagingNotifyData, "");
}

TEST_F(BridgesTest, EmptyMessagesAndUninstallProbesAreNotReported) {
  StartServices();
  LogIn();
  RaiseMessage({.from = "sender"});
  // The probe's key discards the whole message, the ordinary entry a included.
  RaiseMessage({.data = {{"a", "1"}, {"af-uinstall-tracking", std::nullopt}}});
  // An ordinary message comes last, to show that the two before it were dropped while reporting
  // worked.
  RaiseMessage({.data = {{"b", "2"}}});
  FinishRequests();

  EXPECT_THAT(calls, ElementsAre(R"(cloud event MessagingNotify json={"b":"2"})"));
}

}  // namespace
}  // namespace vorqa::test
