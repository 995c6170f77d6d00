#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/desktop/temp_dir.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace vorqa::test {

using drive::TempDir;

/// Keeps the log instead of printing it, and prints its warnings and errors if the test fails.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  bool Contains(std::string_view text) const;
  /// The warnings and errors so far.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> problems_;
  LogSink previous_;
};

/// A path below the source tree's `tests/data`.
std::filesystem::path TestData(std::string_view path);

/// Seeded, in English, at noon on 15 March 2024, with the data folder inside `temp`.
RuntimeOptions TestOptions(const TempDir& temp);

/// What a test that runs a Runtime stands on: a folder and a log of its own, and the options to
/// start with. It fails if more exceptions escaped from callbacks than `expectedFailures`.
class SandboxTest : public ::testing::Test {
 protected:
  SandboxTest();
  ~SandboxTest() override;

  /// From the next start on, lays these members, a JSON object, over the deployment settings.
  void Deploy(std::string_view json);
  /// Runs frames until the condition holds, giving other threads time; false after 20 real seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  /// For a Runtime that is about to end.
  void CountFailures(const Runtime& ending) { failures_ += ending.FailureCount(); }

  LogCapture log;
  TempDir temp;
  RuntimeOptions options;
  int expectedFailures = 0;

 private:
  virtual void RunOneFrame() = 0;

  int failures_ = 0;
};

/// A test with a seeded Runtime on a virtual 60 Hz clock.
class EngineTest : public SandboxTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Restart(); }
  ~EngineTest() override { Stop(); }

  /// Ends the Runtime and starts another with `options`.
  void Restart();
  void Stop();
  /// Each once the loading threads have finished, so that their results reach it.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  std::unique_ptr<Runtime> runtime;

 private:
  void RunOneFrame() final { RunFrames(); }
};

}  // namespace vorqa::test
