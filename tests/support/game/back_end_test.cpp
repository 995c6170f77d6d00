/*
 * Points the game at a loopback server and runs frames until its requests are settled.
 */
#include "support/game/back_end_test.h"

#include "engine/net/http.h"
#include "services/web/work_queue.h"

namespace vorqa::test {

std::string BackEndAt(const std::string& root) {
  return fmt::format(R"({{"outerServerHost": "{}"}})", root);
}

bool AreRequestsFinished() {
  return services::WorkQueue::Instance().IsEmpty() && !GetHttp().IsBusy();
}

// The base has already launched the game, but the address is known only once `server` exists,
// hence a restart.
BackEndTest::BackEndTest() { RestartWithDeployment(BackEndAt(server.Url())); }

void BackEndTest::FinishRequests() {
  RunFrames();  // for what other threads have posted
  ASSERT_TRUE(RunUntil(AreRequestsFinished));
}

HttpFields BackEndTest::FormPostedTo(const std::string& path) const {
  const std::vector<ServedRequest> requests = server.Requests(path);
  // Does not stop the test, so the next line must cope with an empty list.
  EXPECT_EQ(requests.size(), 1u) << path;
  return requests.empty() ? HttpFields() : requests.front().Form();
}

}  // namespace vorqa::test
