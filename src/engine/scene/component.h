#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace vorqa::engine {

/// A part of a node, which owns it. Templates make components by their registered name
/// (see template/fields.h).
class Component : public Object {
 public:
  /// Lets the walks that visit every node on every frame tell the engine's components apart
  /// cheaply.
  enum class Role { Other, Graphic, SortingGroup, Canvas, CanvasGroup, Clip };

  Node* node() const { return node_; }
  Role role() const { return role_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene, and not destroyed.
  bool IsRunning() const { return running_; }

  /// Names the fields that templates set, clips animate and copies take over, and the actions that
  /// templates bind signals to. An override calls its base class's first.
  virtual void Describe(Fields&) {}

 protected:
  explicit Component(Role role = Role::Other) : role_(role) {}

  /// Once, when the node is first active in the scene; a template's fields are set by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, if Awake ran. Handles to it and to the nodes being destroyed with it still work.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SignalBinder;

  virtual void JoinFrame() {}
  virtual void LeaveFrame() {}

  /// Sends Awake, OnEnable or OnDisable when they are due.
  void Refresh();
  void NotifyDestroy();
  void FinishDestroy();

  Node* node_ = nullptr;
  std::vector<std::pair<std::string, std::string>> bindings_;  // signal and action, for copies
  Role role_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace vorqa::engine
