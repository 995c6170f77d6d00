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

/// A test with a seeded Runtime on a virtual 60 Hz clock, over a data folder of its own. It fails
/// if more exceptions escaped from callbacks than `expectedFailures`.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  /// Ends the Runtime and starts another with `options`.
  void Restart();
  void Stop();
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds, giving other threads time; false after 10 real seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  LogCapture log;
  TempDir temp;
  RuntimeOptions options;
  std::unique_ptr<Runtime> runtime;
  int expectedFailures = 0;

 private:
  int failures_ = 0;
};

}  // namespace vorqa::test
