/*
 * Finds actions by name and ties signals to them. FindCall splits a call into name and argument,
 * then has one component after another describe itself to an ActionFinder, going up the tree until
 * one has the action. CanBind runs that search to check a call, Bind puts it off until the signal
 * fires, and CopyBindings repeats the noted bindings on a copy.
 */
#include "engine/template/signal_binder.h"

#include <charconv>
#include <stdexcept>

namespace vorqa::engine {
namespace {

/// Picks one action out of those that a component describes.
struct ActionFinder final : Fields {
  void OnAction(std::string_view name, const std::function<void(int)>& action) override {
    if (name == wanted) found = action;
  }

  std::string_view wanted;
  std::function<void(int)> found;
};

std::function<void()> FindCall(const Node* node, const Node* top, std::string_view call) {
  ActionFinder finder;
  finder.wanted = call.substr(0, call.find('('));
  int argument = 0;
  // For "OnClickBtn(2)" the name ends at the bracket and the digits must run right up to the
  // closing one, giving 2. A call without brackets has the argument 0, and so has "OnClickBtn()".
  if (finder.wanted != call) {
    const char* last = &call.back();
    const char* digits = call.data() + finder.wanted.size() + 1;
    if (*last != ')' || std::from_chars(digits, last, argument).ptr != last) return nullptr;
  }
  // `top` itself is still searched; a null `top` lets the search go on to the top of the tree.
  for (; node; node = node == top ? nullptr : node->Parent()) {
    for (const auto& component : node->Components()) {
      component->Describe(finder);
      if (finder.found) return std::bind_front(finder.found, argument);
    }
  }
  return nullptr;
}

}  // namespace

bool SignalBinder::CanBind(const Node* node, const Node* top, std::string_view call) {
  return FindCall(node, top, call) != nullptr;
}

std::function<void()> SignalBinder::Bind(Component& component, std::string_view signal,
                                         std::string call) {
  component.bindings_.emplace_back(signal, call);
  return [&component, call = std::move(call)] {
    if (component.IsDestroyed()) return;
    const auto action = FindCall(component.node(), nullptr, call);
    if (!action) throw std::logic_error("no action " + call + " above " + component.node()->Path());
    action();
  };
}

void SignalBinder::CopyBindings(const Component& original, Component& copy) {
  struct Rebinder final : Fields {
    Rebinder(const Component& original, Component& copy) : original(original), copy(copy) {}

    std::function<void()> OnSignal(std::string_view name) override {
      for (const auto& [signal, call] : original.bindings_) {
        if (signal == name) return Bind(copy, signal, call);
      }
      return nullptr;
    }

    const Component& original;
    Component& copy;
  } rebinder(original, copy);
  // The copy describes itself, so the returned listeners are added to its own signals.
  copy.Describe(rebinder);
}

}  // namespace vorqa::engine
