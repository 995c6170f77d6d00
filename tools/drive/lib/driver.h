#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/startup/entry_scene.h"
#include "drive/lib/screen_state.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace vorqa::drive {

/// Runs the real game off screen on a virtual 60 Hz clock, and plays it as a finger would. Points
/// are logical pixels from the top left. What cannot be done throws, saying why.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// Opens the scene and runs the first frame.
  explicit Driver(RuntimeOptions options,
                  const std::function<void()>& openScene = app::OpenEntryScene);

  /// Runs one frame, once what the loading threads were doing has arrived; throws once the game has
  /// quit.
  void Step();
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when it still does not after that much game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Runs until start-up is over and the table has finished what it was doing.
  void Settle();

  void Tap(Vec2 point);
  /// Starts slowly, speeds up, and rests before it lifts.
  void Drag(Vec2 from, Vec2 to);
  /// Taps the topmost button of that name that a finger can reach.
  void Press(std::string_view name);
  void PressKey(Key key);
  /// Spends that long in the background and returns.
  void Pause(double seconds);

  // The parts of a gesture; each takes one frame.
  void FingerDown(Vec2 point);
  void FingerMove(Vec2 point);
  void FingerUp();

  /// Saves the screen as a PNG file.
  void Shot(const std::filesystem::path& file);
  ScreenState State() { return ReadScreenState(); }

  Runtime& runtime() { return runtime_; }

  /// Stands in for Runtime::Frame, for instance to time it.
  std::function<void()> runFrame;

 private:
  Runtime runtime_;
  Vec2 finger_{};
};

}  // namespace vorqa::drive
