/*
 * Plays the game by turning gestures into pointer and key events, with frames run in between so
 * that the game reacts to one before the next. Frames go through Step, so a game that has quit
 * shows up as an exception from whichever action steps next. The finger's last place is kept in
 * the engine's bottom-left coordinates, and that is where it lifts.
 */
#include "drive/lib/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/draw/effects/render_texture.h"
#include "engine/runtime/loading.h"
#include "engine/storage/files.h"

namespace vorqa::drive {
namespace {

// A drag, in pixels and frames.
constexpr float kFirstSpeed = 4;
constexpr int kSlowFrames = 8;
constexpr float kAcceleration = 4;
constexpr float kTopSpeed = 40;
/// Long enough for what follows the finger to catch up, and for a list to lose its swing.
constexpr double kRestSeconds = 0.25;

RuntimeOptions OffScreen(RuntimeOptions options) {
  options.offScreen = true;
  if (!options.now) options.now = Clock::SystemNow();
  return options;
}

void RequireOnScreen(Vec2 point) {
  if (Rect{{}, ScreenSize()}.Contains(point)) return;
  throw std::runtime_error(fmt::format("({}, {}) is outside the screen", point.x, point.y));
}

}  // namespace

Driver::Driver(RuntimeOptions options, const std::function<void()>& openScene)
    : runtime_(OffScreen(std::move(options))) {
  openScene();
  Step();
}

void Driver::Step() {
  // Tested before the frame, so the step in which the game quits still returns and the next one
  // throws.
  if (runtime_.WantsToQuit()) {
    const std::string& error = runtime_.QuitError();
    throw std::runtime_error(error.empty() ? "the game has quit" : error);
  }
  AwaitLoadingThreads();
  runFrame ? runFrame() : runtime_.Frame(kFrame);
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.25 s is 15, and less than half a frame runs none.
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so one that holds
  // already costs no frame. The default 30 s allows 1800.
  for (auto frames = std::llround(seconds / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Settle() {
  // Below a full-screen ad the game stands still until that is closed.
  if (!WaitUntil([this] { return runtime_.IsCovered() || IsTableSettled(); }))
    throw std::runtime_error("the table has not settled after 30 s");
}

void Driver::Tap(Vec2 point) {
  FingerDown(point);
  FingerUp();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  // Checked before the finger goes down, so that a bad target does not leave it pressed.
  RequireOnScreen(to);
  FingerDown(from);
  const float length = glm::distance(from, to);
  float covered = 0;
  for (int frame = 1; covered < length; ++frame) {
    // Frames 1 to 8 cover 4 pixels apiece, frame 9 covers 8, and from frame 17 on it is 40. A drag
    // of 50 pixels has covered 40 after frame 9 and ends in frame 10.
    covered += std::min(kFirstSpeed + kAcceleration * std::max(frame - kSlowFrames, 0), kTopSpeed);
    // The last move lands exactly on the target instead of overshooting. A drag of no length skips
    // the loop, and with it the division by zero.
    FingerMove(covered < length ? from + (to - from) / length * covered : to);
  }
  Wait(kRestSeconds);
  FingerUp();
}

void Driver::Press(std::string_view name) {
  const std::vector<ButtonState> buttons = ReachableButtons();
  const auto topmost = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [&](const ButtonState& button) { return button.name == name; });
  if (topmost == buttons.rend()) {
    throw std::runtime_error(fmt::format("no button named '{}' can be pressed", name));
  }
  Tap(topmost->point);
}

void Driver::PressKey(Key key) {
  Service<Input>().PressKey(key);
  // The frame between press and release lets the game see the key held.
  Step();
  Service<Input>().ReleaseKey(key);
  Step();
}

void Driver::Pause(double seconds) {
  // A gesture still under way is dropped before the game pauses. The clock then jumps while
  // paused, so no frames run for the time away.
  Service<Input>().PointerCancel();
  runtime_.SetPaused(true);
  runtime_.clock().Skip(seconds);
  runtime_.SetPaused(false);
  Step();
}

void Driver::FingerDown(Vec2 point) {
  RequireOnScreen(point);
  finger_ = FlipY(point);
  Service<Input>().PointerDown(finger_);
  Step();
}

void Driver::FingerMove(Vec2 point) {
  finger_ = FlipY(point);
  Service<Input>().PointerMove(finger_);
  Step();
}

void Driver::FingerUp() {
  Service<Input>().PointerUp(finger_);
  Step();
}

void Driver::Shot(const std::filesystem::path& file) {
  ReplaceFile(std::filesystem::absolute(file), CaptureScreen()->EncodePng());
}

}  // namespace vorqa::drive
