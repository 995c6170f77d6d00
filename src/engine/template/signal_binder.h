#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/template/fields.h"

namespace vorqa::engine {

/// Connects a component's signals to actions, named as "OnClickClose" or "OnClickBtn(2)". The
/// action is looked up when the signal fires, on the component's node and then above it, so that a
/// copy calls what is above the copy.
class SignalBinder {
 public:
  /// Whether a component from `node` up to `top` has the action.
  static bool CanBind(const Node* node, const Node* top, std::string_view call);
  /// Notes the binding in the component and returns the signal's listener.
  static std::function<void()> Bind(Component& component, std::string_view signal,
                                    std::string call);
  /// Binds the signals of a copy as those of its original are bound.
  static void CopyBindings(const Component& original, Component& copy);
};

}  // namespace vorqa::engine
