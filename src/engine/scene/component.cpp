/*
 * Decides which callbacks a component is due by comparing its flags with its node's state.
 * Enabling, activity and destruction all go through Refresh, which keeps Awake ahead of OnEnable.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/scene.h"

namespace vorqa::engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Refresh();
}

void Component::Refresh() {
  if (!awake_ && !dying_ && node_->IsActive()) {
    awake_ = true;
    JoinFrame();
    Guard("Awake", [this] { Awake(); });
  }
  // Worked out after Awake, which may have disabled the component; OnEnable is then not sent.
  const bool running = enabled_ && !dying_ && node_->IsActive();
  if (std::exchange(running_, running) == running) return;
  if (running) {
    Guard("OnEnable", [this] { OnEnable(); });
  } else {
    Guard("OnDisable", [this] { OnDisable(); });
  }
}

void Component::NotifyDestroy() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set this can only switch running_ off, so OnDisable comes before OnDestroy.
  Refresh();
  if (awake_) Guard("OnDestroy", [this] { OnDestroy(); });
}

void Component::FinishDestroy() {
  if (IsDestroyed()) return;
  NotifyDestroy();
  LeaveFrame();
  MarkDestroyed();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return IsDestroyed() ? RoutineHandle() : GetScene().routines().Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() { GetScene().routines().StopAll(this); }

void Behaviour::JoinFrame() { GetScene().behaviours_.push_back(this); }

void Behaviour::LeaveFrame() { StopAllRoutines(); }

}  // namespace vorqa::engine
