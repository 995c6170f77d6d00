#pragma once

#include "engine/scene/component.h"
#include "framework/core/roles.h"
#include "shell/events/effect_events.h"

namespace vorqa::table {

/// Answers PropFlyEvent: flies icons along a curve over the UI, and reports their landing.
class PropFly final : public Component, ICanRegisterEvent {
  void Awake() override;
  void DoPropFly(const shell::PropFlyEvent& event) { Fly(event.Param); }
  void Fly(const shell::PropFlyParam& p);
  /// Calls back on the flight's schedule, whatever becomes of its icons.
  void ScheduleLanding(const shell::PropFlyParam& p, Node* layer);
};

}  // namespace vorqa::table
