/*
 * Checks when routines run, wait, stop and fail, by the order of words they leave in `said`.
 * Routines await one another, so stopping or failing in one place must unwind through the whole
 * chain. Times are counted in frames of a sixtieth of a second.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

struct Runner final : Behaviour {};

class RoutineTest : public EngineTest {
 protected:
  // Ending the runtime can unwind routines whose guards write to `said`, so it must happen before
  // the members go.
  ~RoutineTest() override { Stop(); }

  Routine Say(std::string word, float after) {
    // A shared_ptr runs its deleter even for a null pointer, which makes this a scope guard: it
    // notes the end of the routine whether it finishes, throws or is stopped at a wait.
    const std::shared_ptr<void> guard(nullptr, [&](void*) { said.push_back("left " + word); });
    co_await Seconds(after);
    if (word == "fail") throw std::runtime_error("failed");
    said.push_back(word);
  }
  Routine SayBoth(std::string first, std::string second) {
    said.push_back("begun");
    co_await Say(first, 0.5f);
    co_await Say(second, 0.5f);
  }
  Routine Follow(RoutineHandle other, const bool* open) {
    co_await other;
    said.push_back("followed");
    co_await Until([open] { return *open; });
    said.push_back("opened");
  }
  Routine StopSelf() {
    co_await NextFrame();
    runner->StopAllRoutines();
    said.push_back("up to the next wait");
    co_await NextFrame();
    said.push_back("too far");
  }
  Routine Tick(int* count) {
    for (;; ++*count) co_await Seconds(0.02f);
  }

  Ref<Runner> runner = Node::Create()->Add<Runner>();
  std::vector<std::string> said;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsForOthers) {
  const RoutineHandle both = runner->StartRoutine(SayBoth("a", "b"));
  bool open = false;
  runner->StartRoutine(Follow(both, &open));
  // Half a second is 30 frames, so 29 end just short of the first wait; 31 more make the full
  // second that both waits take.
  RunFrames(29);
  EXPECT_THAT(said, ElementsAre("begun"));
  RunFrames(31);
  EXPECT_THAT(said, ElementsAre("begun", "a", "left a", "b", "left b", "followed"));
  EXPECT_FALSE(both.IsRunning());
  open = true;
  RunFrames();
  EXPECT_EQ(said.back(), "opened");
}

TEST_F(RoutineTest, StoppingUnwindsAwaitedRoutinesAtOnce) {
  const RoutineHandle both = runner->StartRoutine(SayBoth("a", "b"));
  both.Stop();
  EXPECT_THAT(said, ElementsAre("begun", "left a"));
  runner->StartRoutine(StopSelf());
  RunSeconds(2);
  both.Stop();
  EXPECT_THAT(said, ElementsAre("begun", "left a", "up to the next wait"));
}

TEST_F(RoutineTest, AFailureEndsTheCallerToo) {
  runner->StartRoutine(SayBoth("fail", "b"));
  RunSeconds(2);
  EXPECT_THAT(said, ElementsAre("begun", "left fail"));
  // Two routines end by the one exception, yet it counts as a single failure.
  expectedFailures = 1;
}

TEST_F(RoutineTest, WaitsInARowDoNotDrift) {
  int count = 0;
  runner->StartRoutine(Tick(&count));
  RunSeconds(2);
  // A wait of 0.02 s is 1.2 frames. Were each one rounded up to two frames, 120 frames would give
  // 60 ticks instead of 100.
  EXPECT_EQ(count, 100);
  // The routine holds a pointer to the local `count`, so it is ended before that goes out of
  // scope.
  runner->node()->Destroy();
}

}  // namespace
}  // namespace vorqa::test
