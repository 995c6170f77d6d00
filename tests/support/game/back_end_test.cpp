#include "support/game/back_end_test.h"

#include "engine/net/http.h"
#include "services/web/work_queue.h"

namespace vorqa::test {

BackEndTest::BackEndTest() {
  RestartWithDeployment(fmt::format(R"({{"outerServerHost": "{}"}})", server.Url()));
}

void BackEndTest::FinishRequests() {
  RunFrames();  // for what other threads have posted
  ASSERT_TRUE(
      RunUntil([] { return services::WorkQueue::Instance().IsEmpty() && !GetHttp().IsBusy(); }));
}

HttpFields BackEndTest::FormPostedTo(const std::string& path) const {
  const std::vector<ServedRequest> requests = server.Requests(path);
  EXPECT_EQ(requests.size(), 1u) << path;
  return requests.empty() ? HttpFields() : requests.front().Form();
}

}  // namespace vorqa::test
