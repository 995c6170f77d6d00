/*
 * Gives tests a captured log, fixed options and a Runtime whose frames they run themselves. A
 * Runtime that ends through Stop adds its failures to a total, which the fixture compares with the
 * expected number at the very end, across all restarts.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/runtime/loading.h"
#include "engine/storage/files.h"

namespace vorqa::test {

using namespace std::chrono_literals;

LogCapture::LogCapture()
    : previous_(SetLogSink([this](Severity severity, std::string_view line) {
        lines_.emplace_back(line);
        if (severity != Severity::Info) problems_.emplace_back(line);
      })) {}

LogCapture::~LogCapture() {
  // The sink points to this object, so it must be gone before the object is.
  SetLogSink(previous_);
  if (!::testing::Test::HasFailure()) return;
  for (const std::string& line : problems_) fmt::print(stderr, "log: {}\n", line);
}

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines_, [&](auto& line) { return line.find(text) != line.npos; });
}

std::filesystem::path TestData(std::string_view path) {
  return std::filesystem::path(SPIDER_TEST_DATA) / path;
}

RuntimeOptions TestOptions(const TempDir& temp) {
  RuntimeOptions options;
  options.dataDir = temp.path() / "data";
  options.seed = 1;
  options.now = std::chrono::local_days(2024y / 3 / 15) + 12h;
  options.language = "en";
  return options;
}

SandboxTest::SandboxTest() : options(TestOptions(temp)) {}

SandboxTest::~SandboxTest() {
  // Derived fixtures have ended their Runtime by now. The log is a member and is destroyed after
  // this check, so a failure here still prints it.
  EXPECT_EQ(failures_, expectedFailures) << "exceptions that escaped from callbacks";
}

void SandboxTest::Deploy(std::string_view json) {
  options.deploymentFile = temp.path() / "deployment.json";
  ReplaceFile(options.deploymentFile, json);
}

bool SandboxTest::RunUntil(const std::function<bool()>& condition) {
  // Real time, because the condition may wait for other threads. If it already holds, no frame is
  // run.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunOneFrame();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void EngineTest::Restart() {
  // Assigning alone would build the new Runtime while the old one still lives.
  Stop();
  runtime = std::make_unique<Runtime>(options);
}

void EngineTest::Stop() {
  // The count would be lost with the Runtime. A second Stop finds none and does nothing.
  if (runtime) CountFailures(*runtime);
  runtime.reset();
}

// On a virtual clock the loading threads take no time, as with the driver.
void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    AwaitLoadingThreads();
    runtime->Frame(kFrame);
  }
}

// Rounds, since a quotient just below a whole number would otherwise lose a frame: 0.5 seconds are
// 30 frames.
void EngineTest::RunSeconds(double seconds) { RunFrames(std::lround(seconds / kFrame)); }

}  // namespace vorqa::test
