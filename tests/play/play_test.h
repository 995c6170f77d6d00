#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "drive/lib/driver.h"
#include "support/engine_test.h"

namespace vorqa::test {

/// A test that plays the real game through the driver, seeded and over a data folder of its own. It
/// fails if more exceptions escaped from callbacks than `expectedFailures`.
class PlayTest : public ::testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  /// Launches the game with `options`, after ending it if it runs: a second call is a restart.
  void Launch(const std::function<void()>& openScene = app::OpenEntryScene);
  /// Launches it, gives the consent if that is asked for, and runs until start-up is over.
  void Start();
  void Stop();

  bool IsShowing(std::string_view panel) const;
  static bool CanPress(std::string_view button) { return drive::CanPress(button); }
  std::vector<std::string> Texts() const { return game->State().texts; }

  LogCapture log;
  TempDir temp;
  RuntimeOptions options;
  std::unique_ptr<drive::Driver> game;
  int expectedFailures = 0;

 private:
  int failures_ = 0;
};

}  // namespace vorqa::test
