#pragma once

#include <string>

#include "support/game/game_test.h"
#include "support/loopback_server.h"

namespace vorqa::test {

/// The text of a successful reply around its data.
inline std::string SuccessReply(const std::string& data) {
  return R"({"code":0,"reason":"","data":)" + data + "}";
}

/// The deployment settings for a back end at that root.
std::string BackEndAt(const std::string& root);
/// Whether every request to the back end has been sent, answered and handled.
bool AreRequestsFinished();

/// A GameTest whose back end is a real server on loopback.
class BackEndTest : public GameTest {
 protected:
  BackEndTest();

  /// Runs frames until AreRequestsFinished.
  void FinishRequests();
  /// The form of the one request that the path has had.
  HttpFields FormPostedTo(const std::string& path) const;

  LoopbackServer server;
};

}  // namespace vorqa::test
