/*
 * Checks how work given to LoadAside comes back to the main thread. The fixture's routine awaits a
 * pending result and writes the string, or the text of the caught exception, into `said`. One test
 * holds frames back to show that finished work stays unseen until one runs. The other restarts the
 * runtime while jobs are still queued.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/runtime/loading.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

struct Runner final : Behaviour {};

class LoadingTest : public EngineTest {
 protected:
  Routine Take(Pending<std::string> loading) {
    try {
      said.push_back(co_await loading);
    } catch (const std::runtime_error& failure) {
      said.push_back(std::string("failed: ") + failure.what());
    }
  }

  Ref<Runner> runner = Node::Create()->Add<Runner>();
  std::vector<std::string> said;
};

TEST_F(LoadingTest, ResultReachesALaterFrameAndTheRoutinesThatAwaitIt) {
  std::atomic<bool> worked = false;
  const auto loading = LoadAside([&worked] {
    worked = true;
    return std::string("read");
  });
  const auto failing = LoadAside([]() -> std::string { throw std::runtime_error("damaged"); });
  runner->StartRoutine(Take(loading));
  runner->StartRoutine(Take(failing));
  while (!worked) std::this_thread::sleep_for(1ms);
  // `worked` is set before its job has returned, so this pause lets both jobs end. Without it the
  // checks below could pass just because work was still under way.
  std::this_thread::sleep_for(20ms);
  // Finished work waits for the start of a frame.
  EXPECT_FALSE(loading.IsDone());
  EXPECT_TRUE(said.empty());

  ASSERT_TRUE(RunUntil([&] { return said.size() == 2; }));
  EXPECT_THAT(said, ElementsAre("read", "failed: damaged"));
  runner->StartRoutine(Take(loading));  // done already, and taken
  EXPECT_EQ(said.size(), 3u);
}

// What is under way finishes, what has not begun is left undone, and no result reaches any frame.
TEST_F(LoadingTest, WorkOfARuntimeThatHasEndedIsDropped) {
  constexpr int kJobs = 6;
  std::atomic<int> begun = 0;
  std::vector<Pending<std::string>> loadings;
  for (int job = 0; job < kJobs; ++job) {
    loadings.push_back(LoadAside([&begun] {
      ++begun;
      // Keeps the first jobs busy while Restart comes, so that others are still queued.
      std::this_thread::sleep_for(50ms);
      return std::string(100'000, 'x');
    }));
  }
  while (begun == 0) std::this_thread::sleep_for(1ms);
  Restart();
  // Read after Restart, as a job may still begin until the old runtime is gone.
  const int begunBeforeTheEnd = begun;
  EXPECT_LT(begunBeforeTheEnd, kJobs);
  RunFrames(3);
  // Twice the length of one job, so a leftover one would have time to finish and reach the next
  // frames.
  std::this_thread::sleep_for(100ms);
  RunFrames(3);
  EXPECT_EQ(begun, begunBeforeTheEnd);
  for (const auto& loading : loadings) EXPECT_FALSE(loading.IsDone());

  // The new Runtime has loading threads of its own.
  const auto fresh = LoadAside([] { return std::string("fresh"); });
  ASSERT_TRUE(RunUntil([&] { return fresh.IsDone(); }));
  EXPECT_EQ(fresh.Result(), "fresh");
}

}  // namespace
}  // namespace vorqa::test
