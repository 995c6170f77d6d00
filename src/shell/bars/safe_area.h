#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"

namespace vorqa::shell {

/// Keeps its node's rectangle clear of the display's notch.
class SafeArea : public Behaviour, ICanRegisterEvent {
 protected:
  /// `inset` is the pixels that the notch takes at the top.
  virtual void Apply(float inset) = 0;

 private:
  void Awake() override;
  void Start() override { Refresh(); }
  void Refresh();
};

/// A bar at the top that grows by the inset.
class MenuSafeArea final : public SafeArea {
  void Apply(float inset) override;
};

/// A stretched rectangle whose top moves down by the inset.
class TopSafeArea final : public SafeArea {
  void Apply(float inset) override;
};

}  // namespace vorqa::shell
