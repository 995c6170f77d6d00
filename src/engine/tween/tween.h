#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace vorqa::engine {

namespace detail {
struct TweenState;
}

/// A handle to a change over time, which plays by itself once made (see tweens.h).
///
/// A tween reads its start value when its delay ends, and ends with its target. Of two on one
/// property the younger wins: once it starts, the older one only keeps time for its callbacks.
/// Callbacks may start or kill any tween. Once a tween has ended, or for a null target, the handle
/// is inert.
class Tween {
 public:
  using Callback = std::function<void()>;
  /// Puts the target at an eased progress, 0 at the start and 1 at the end.
  using Step = std::function<void(float progress)>;

  static constexpr int kForever = -1;

  Tween() = default;
  /// `begin` runs when the delay ends: it reads the start value and returns the step.
  Tween(Object* target, float seconds, std::function<Step()> begin);

  /// Out-quad by default. A sequence takes no ease.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, each time from its start value; or kForever.
  Tween SetLoops(int count) const;
  Tween SetTimeScale(float scale) const;

  /// Once, when the delay ends and before the start value is read.
  Tween OnStart(Callback callback) const;
  /// After every step.
  Tween OnUpdate(Callback callback) const;
  /// After the last step of the last loop.
  Tween OnComplete(Callback callback) const;

  /// Names what it changes (some axes of a property), so that it takes over from older tweens
  /// there.
  Tween Drives(const void* property, unsigned axes = 1) const;

  bool IsActive() const;
  /// Jumps to a time after the delay, and plays on or pauses there.
  Tween Goto(float seconds, bool andPlay) const;
  /// With `complete`, first jumps to the end and runs OnComplete, unless it loops for ever.
  void Kill(bool complete = false) const;

 protected:
  friend class Sequence;

  std::weak_ptr<detail::TweenState> state_;
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens it is given: they can no
/// longer be controlled alone, and their delays count as time on the line.
class Sequence : public Tween {
 public:
  /// Ends with its owner, and is among the tweens that KillTweens(owner) kills.
  explicit Sequence(Object* owner);

  Sequence Append(Tween tween) const;
  /// Starts together with the last one appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
};

/// Kills every tween whose target is this very object (a node's components are targets of their
/// own).
void KillTweens(const Object* target, bool complete = false);

/// How many tweens and sequences are alive; with a target, only its own.
int TweenCount(const Object* target = nullptr);

/// The frame's step for all tweens, oldest first.
void AdvanceTweens(float seconds);

}  // namespace vorqa::engine
