#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace vorqa::engine {

/// A component that takes part in the frame while it is running, and owns routines.
class Behaviour : public Component {
 public:
  /// Runs the routine up to its first wait. It goes on, also while the node is inactive, until it
  /// ends, is stopped, or this behaviour is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  using Component::Component;

  /// Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;

  void JoinFrame() final;
  void LeaveFrame() final;

  bool started_ = false;
};

}  // namespace vorqa::engine
