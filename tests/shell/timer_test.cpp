/*
 * Runs one Timer through the shared TimerMgr and checks how many whole seconds it counts. The
 * fixture registers the timer under one key; the tests then steer it by that key or call the
 * object directly, and the two routes differ after a pause.
 */
#include "shell/timers/timer_mgr.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using namespace shell;

constexpr TimerType kType = TimerType::CorePlayTimer;

class TimerTest : public EngineTest {
 protected:
  TimerTest() { timers.RegisterTimer(kType, timer); }

  TimerMgr& timers = TimerMgr::Instance();
  std::shared_ptr<Timer> timer = std::make_shared<Timer>();
};

TEST_F(TimerTest, CountsWholeSecondsWithoutDrift) {
  int ticks = 0;
  timer->UpdateAction.Add([&] { ++ticks; });
  timer->SetDurationTime(120);
  timers.RegisterTimer(kType, std::make_shared<Timer>());
  timers.StartTimer(kType);
  timers.StartTimer(kType);
  RunSeconds(0.9);
  EXPECT_EQ(ticks, 0);
  RunSeconds(299.2);
  EXPECT_EQ(ticks, 300);
  // 120 + 300 = 420 seconds, or 07:00. Neither the second registration nor the second start may
  // replace the timer or double its ticks.
  EXPECT_EQ(timers.GetTimer(kType)->GetDurationTimeStr(), "07:00");
}

TEST_F(TimerTest, PausesAndContinuesFromItsCount) {
  timers.StartTimer(kType);
  RunSeconds(2.5);
  timers.PauseTimer(kType);
  EXPECT_FALSE(timer->IsTimerRunning());
  RunSeconds(3);
  timers.ContinueTimer(kType);
  EXPECT_TRUE(timer->IsTimerRunning());
  RunSeconds(1.5);
  // 2.5 seconds give 2 and 1.5 give 1; the halves around the pause are not added together.
  EXPECT_EQ(timer->GetDurationTime(), 3);

  timer->Pause();
  timer->Continue();
  RunSeconds(1);
  EXPECT_EQ(timer->GetDurationTime(), 4) << "its routine never noticed that pause";
  timer->Pause();
  RunSeconds(1);
  timer->Continue();
  RunSeconds(3);
  // This pause outlasts a tick, and the four seconds after it add just one.
  EXPECT_EQ(timer->GetDurationTime(), 5);
}

TEST_F(TimerTest, ItsOwnTickMayRestartOrUnregisterIt) {
  timer->UpdateAction.Add([&] {
    timers.StopTimer(kType);
    timer->GetDurationTime() < 3 ? timers.StartTimer(kType) : timers.UnRegisterTimer(kType);
  });
  timers.StartTimer(kType);
  RunSeconds(2.5);
  EXPECT_EQ(timer->GetDurationTime(), 2);
  RunSeconds(3);
  EXPECT_EQ(timer->GetDurationTime(), 3);
  EXPECT_EQ(timers.GetTimer(kType), nullptr);
  // Nothing is registered under the key any more; the call merely has to return.
  timers.StartTimer(kType);
}

}  // namespace
}  // namespace vorqa::test
