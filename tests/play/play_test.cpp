/*
 * Runs one game at a time through the driver held in `game`. A launch ends the previous run first,
 * and the options, with the time reached, pass from one run to the next.
 */
#include "play/play_test.h"

#include <algorithm>

#include "celebration/anim_controller.h"
#include "shell/events/game_events.h"
#include "shell/timers/timer_mgr.h"
#include "support/game/game_test.h"

namespace vorqa::test {

void PlayTest::Launch(const std::function<void()>& openScene) {
  Stop();
  game = std::make_unique<drive::Driver>(options, openScene);
}

void PlayTest::Start() {
  Launch();
  // Recording starts before the button is pressed, so an entry that follows at once still counts.
  // Where no consent is asked for, the wait alone remains.
  const EventRecorder<shell::EnterGameEvent> entered;
  if (CanPress("btn_start")) {
    game->Press("toggle_agree");
    game->Press("btn_start");
  }
  ASSERT_TRUE(game->WaitUntil([&] { return !entered.empty(); }));
}

void PlayTest::SitDown() {
  Start();
  game->Settle();
}

void PlayTest::Stop() {
  if (!game) return;
  // The failures and the clock belong to the runtime, so both are read before the reset destroys
  // it.
  CountFailures(game->runtime());
  // Time goes on over a restart, unless the test has set another.
  if (options.now == game->runtime().options().now) options.now = game->runtime().clock().Now();
  game.reset();
}

bool PlayTest::Await(const std::function<bool()>& condition) {
  if (!RunUntil(condition)) return false;
  game->Wait(0.1);
  return true;
}

bool PlayTest::IsCelebrating() {
  return celebration::CardsCongratulationAnimController::Instance().IsPlaying();
}

bool PlayTest::IsClockRunning() {
  const auto clock = shell::TimerMgr::Instance().GetTimer(shell::TimerType::CorePlayTimer);
  return clock && clock->IsTimerRunning();
}

bool PlayTest::IsShowing(std::string_view panel) const {
  return std::ranges::count(game->State().panels, panel) > 0;
}

}  // namespace vorqa::test
