#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vorqa::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The one finger. Its position is in logical pixels from the bottom left of the screen.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
};

enum class Key { Back, Z };

/// The finger, keys and wheel as this frame sees them; a service. A finger goes down and comes up
/// in different frames however quick the tap was.
class Input {
 public:
  /// Empty while no finger is down.
  const std::optional<Touch>& touch() const { return touch_; }
  /// The finger's last position, or the mouse's while it hovers.
  Vec2 PointerPosition() const { return pointer_; }
  /// Whether the key went down in this frame.
  bool WasPressed(Key key) const;
  /// Whether it came up in this frame.
  bool WasReleased(Key key) const;
  /// Notches turned in this frame; away from the player is positive.
  float Wheel() const { return wheel_; }

  // What the host reports; it takes effect in the following frames.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void PointerCancel();
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TurnWheel(float notches);

  /// Cancels the touch for something that covers the game. The game misses those frames, so
  /// ReturnFinger cancels it once more for whatever still holds it there.
  void LendFinger();
  void ReturnFinger();

  void BeginFrame();

 private:
  void AdvanceTouch();

  std::deque<Touch> reported_;  // one is taken each frame
  std::optional<Touch> touch_;
  bool reportedDown_ = false;
  std::optional<Touch> lent_;
  Vec2 pointer_{}, reportedPointer_{};
  std::vector<Key> keys_, reportedKeys_;
  std::vector<Key> releases_, reportedReleases_;
  float wheel_ = 0, reportedWheel_ = 0;
};

}  // namespace vorqa::engine
