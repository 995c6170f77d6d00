#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "drive/lib/driver.h"
#include "support/engine_test.h"
#include "support/game/game_access.h"

namespace vorqa::test {

/// A test that plays the real game through the driver.
class PlayTest : public SandboxTest, public GameAccess {
 protected:
  ~PlayTest() override { Stop(); }

  /// Launches the game with `options`, after ending it if it runs: a second call is a restart.
  void Launch(const std::function<void()>& openScene = app::OpenEntryScene);
  /// Launches it, gives the consent if that is asked for, and runs until start-up is over.
  void Start();
  /// Starts it, and waits until the cards lie still.
  void SitDown();
  void Stop();
  /// As RunUntil, for what a server sends, and then gives the game a moment to show it.
  [[nodiscard]] bool Await(const std::function<bool()>& condition);

  bool IsShowing(std::string_view panel) const;
  static bool CanPress(std::string_view button) { return drive::CanPress(button); }
  static bool IsCelebrating();
  static bool IsClockRunning();
  std::vector<std::string> Texts() const { return game->State().texts; }

  std::unique_ptr<drive::Driver> game;

 private:
  void RunOneFrame() final { game->Step(); }
};

}  // namespace vorqa::test
