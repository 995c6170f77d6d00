/*
 * Sends requests to a server on this machine and checks replies, failures, timing and lifetimes of
 * the HTTP client. Send returns a transfer at once, and its outcome and callbacks arrive as frames
 * run, which is why the tests turn frames until a transfer is done. The server is scripted per
 * path and keeps the requests it got, so tests can also show that nothing was sent.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "engine/net/md5.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace vorqa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum ServedReply::Delivery;

class HttpTest : public EngineTest {
 protected:
  // Runs frames until the transfer ends, well or badly, and returns a copy of its response.
  HttpResponse Fetch(HttpRequest request) {
    const auto transfer = GetHttp().Send(std::move(request));
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    return transfer->response();
  }

  LoopbackServer server;
};

TEST_F(HttpTest, PostsItsFormAndHeadersInOrder) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0\xff", 3);
  server.Serve("/post", bytes);
  const HttpFields headers = {{"zebra", "1"}, {"empty", ""}, {"apple", R"({"a":"b"})"}};

  const HttpResponse response = Fetch({.url = server.Url("/post"),
                                       .headers = headers,
                                       .form = HttpFields{{"z", "a b&c=ü+%"}, {"a", ""}}});

  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, bytes);
  const ServedRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  // In a form a space becomes +, so a real + has to be written %2B. The ü goes out as its two
  // UTF-8 bytes, and the empty field keeps its equals sign.
  EXPECT_EQ(request.body, "z=a+b%26c%3D%C3%BC%2B%25&a=");
  EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
  // The headers must appear next to each other and in the order given; an empty result of the
  // search means they do not.
  EXPECT_FALSE(std::ranges::search(request.headers, headers).empty());
}

TEST_F(HttpTest, EveryKindOfBadReplyIsAFailureWithoutABody) {
  // The file really exists, so the redirect to it fails for its protocol and not for a missing
  // file.
  ReplaceFile(temp.path() / "secret", "secret");
  const auto redirect = [](std::string to) {
    return ServedReply{.status = 302, .headers = {{"Location", to}}};
  };
  const struct {
    ServedReply reply;
    const char* error;
  } cases[] = {
      {{.body = "{}", .status = 500}, "500"},
      {{.body = "0123456789", .delivery = Cut}, "partial"},
      {{.body = std::string(1001, 'x')}, "too large"},
      {redirect("file://" + (temp.path() / "secret").string()), "protocol"},
      {redirect("/bad"), "redirects"},
  };
  for (const auto& [reply, error] : cases) {
    server.Answer("/bad", reply);
    const HttpResponse response = Fetch({.url = server.Url("/bad"), .maxReplyBytes = 1000});
    EXPECT_THAT(response.error, HasSubstr(error));
    EXPECT_EQ(response.body, "") << error;
  }
  EXPECT_THAT(Fetch({.url = RefusingUrl()}).error, HasSubstr("connect"));

  server.Answer("/moved", redirect("/good"));
  server.Serve("/good", "good");
  EXPECT_EQ(Fetch({.url = server.Url("/moved")}).body, "good");
}

TEST_F(HttpTest, ASilentServerTimesOutAndHoldsUpNeitherOtherRequestsNorTheEnd) {
  server.Answer("/silent", {.delivery = Silent});
  server.Serve("/good", "good");
  bool called = false;
  // The returned transfer is not kept, yet the request goes on and keeps the client busy.
  GetHttp().Send({.url = server.Url("/silent")}, [&](auto&) { called = true; });

  EXPECT_THAT(Fetch({.url = server.Url("/silent"), .timeout = 0.1f}).error, HasSubstr("Timeout"));
  EXPECT_EQ(Fetch({.url = server.Url("/good")}).body, "good");
  EXPECT_TRUE(GetHttp().IsBusy());
  // Ends the client with that request still open. Its callback must not run later, even once the
  // server lets go.
  Restart();
  server.Release();
  RunFrames(5);
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, ReportsProgressAndForgetsADroppedTransfer) {
  server.Answer("/file", {.body = std::string(1000, 'x'), .delivery = Held});
  const auto kept = GetHttp().Send({.url = server.Url("/file")});
  auto dropped = GetHttp().Send({.url = server.Url("/file")});
  ASSERT_TRUE(RunUntil([&] { return kept->Progress() == 0.5f; }));
  EXPECT_FALSE(kept->IsDone());

  // Letting go of the handle gives up the request; IsBusy at the end shows that nothing of it
  // remains.
  dropped.reset();
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return kept->IsDone(); }));
  EXPECT_EQ(kept->TakeBody().size(), 1000u);
  // Which leaves it done, and ended well, for whoever else asks.
  EXPECT_TRUE(kept->IsDone() && kept->response().ok());
  EXPECT_EQ(kept->response().body, "");
  EXPECT_FALSE(GetHttp().IsBusy());
}

TEST_F(HttpTest, AnUnsafeOrServerlessRequestFailsAtOnceAndQuietly) {
  const HttpRequest cases[] = {
      {.url = "/appcfg"},
      {.url = "file:///etc/passwd"},
      {.url = server.Url("/a\r\nb: c")},
      {.url = server.Url("/"), .headers = {{"sessionid", "a\r\nadmin: 1"}}},
  };
  for (const HttpRequest& request : cases) {
    const auto transfer = GetHttp().Send(request);
    ASSERT_TRUE(transfer->IsDone()) << request.url;
    EXPECT_FALSE(transfer->response().ok());
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(HttpTest, ACallbackMaySendAgainOrThrow) {
  int calls = 0;
  // An empty request fails at once, but its callback waits for the next frame.
  GetHttp().Send({}, [&](auto&) {
    GetHttp().Send({}, [&](auto&) { ++calls; });
    throw std::runtime_error("from a callback");
  });
  GetHttp().Send({}, [&](auto&) { ++calls; });
  expectedFailures = 1;

  EXPECT_EQ(calls, 0);
  RunFrames();
  // The first callback threw after sending again, and the second still ran. The request sent from
  // inside a callback is answered one frame later.
  EXPECT_EQ(calls, 1);
  RunFrames();
  EXPECT_EQ(calls, 2);
}

// The first byte is 0x0c, which would lose its zero if it were printed without padding.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace vorqa::test
