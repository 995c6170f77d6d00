#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"

namespace vorqa::shell {

/// Keeps its node's rectangle clear of the display's notch.
class SafeArea : public Behaviour, ICanRegisterEvent {
 protected:
  /// `inset` is the pixels that the notch takes at the top.
  virtual void Apply(float inset) = 0;
  void Awake() override;

 private:
  void Start() override { Refresh(); }
  void Refresh();
};

/// A bar at the top that grows by the inset.
class MenuSafeArea final : public SafeArea {
  void Apply(float inset) override;
};

/// A stretched rectangle whose top moves down by the inset from where its template put it.
class TopSafeArea final : public SafeArea {
  void Awake() override;
  void Apply(float inset) override;

  Vec2 offsetMax_{};  // without the inset
};

}  // namespace vorqa::shell
