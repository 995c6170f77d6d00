#include "play/play_test.h"

#include <algorithm>

#include "shell/events/game_events.h"
#include "support/game/game_test.h"

namespace vorqa::test {

PlayTest::PlayTest() : options(TestOptions(temp)) {}

PlayTest::~PlayTest() {
  Stop();
  EXPECT_EQ(failures_, expectedFailures) << "exceptions that escaped from callbacks";
}

void PlayTest::Launch(const std::function<void()>& openScene) {
  Stop();
  game = std::make_unique<drive::Driver>(options, openScene);
}

void PlayTest::Start() {
  Launch();
  const EventRecorder<shell::EnterGameEvent> entered;
  if (CanPress("btn_start")) {
    game->Press("toggle_agree");
    game->Press("btn_start");
  }
  ASSERT_TRUE(game->WaitUntil([&] { return !entered.empty(); }));
}

void PlayTest::Stop() {
  if (!game) return;
  failures_ += game->runtime().FailureCount();
  // Time goes on over a restart, unless the test has set another.
  if (options.now == game->runtime().options().now) options.now = game->runtime().clock().Now();
  game.reset();
}

bool PlayTest::IsShowing(std::string_view panel) const {
  return std::ranges::count(game->State().panels, panel) > 0;
}

}  // namespace vorqa::test
