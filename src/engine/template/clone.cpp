/*
 * Copies a node and all below it, together with components, field values and signal bindings.
 * CopyNodes makes the new tree and records in copies_ which object stands for which; CopyFields
 * then uses that map to turn references inside the original into references inside the copy. Clone
 * keeps the new root inactive until both have run.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/template/registry.h"
#include "engine/template/signal_binder.h"
#include "engine/template/template.h"

namespace vorqa::engine {
namespace {

/// Copies a tree in two passes, since a field may point at any part of it.
class TreeCopier {
 public:
  void CopyNodes(const Node& original, Node& copy) {
    copies_[&original] = &copy;
    copy.name = original.name;
    copy.layer = original.layer;
    copy.SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy.SetPivot(original.Pivot());
    copy.SetSizeDelta(original.SizeDelta());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetAnchoredPosition(original.AnchoredPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) CopyComponent(*component, copy);
    for (const Node* child : original.Children()) {
      Node* childCopy = Node::Create({}, &copy);
      childCopy->SetActive(child->IsActiveSelf());
      CopyNodes(*child, *childCopy);
    }
  }

  void CopyFields() {
    const Fields::Remap remap = [this](Object* object) {
      const auto found = copies_.find(object);
      // A reference that leads out of the tree, or a null one, is not in the map and stays as it
      // is.
      return found == copies_.end() ? object : found->second;
    };
    for (const auto& [original, copy] : components_) {
      const auto from = ListFields(*original);
      const auto to = ListFields(*copy);
      // Fields are paired by position, so Describe must list the same fields in the same order for
      // both objects.
      for (std::size_t i = 0; i < to.size(); ++i) to[i].copy(to[i].address, from[i].address, remap);
      SignalBinder::CopyBindings(*original, *copy);
    }
  }

 private:
  void CopyComponent(Component& original, Node& node) {
    auto made = MakeComponent(RegisteredName(original));
    if (!made) throw std::logic_error("an unregistered component on " + original.node()->Path());
    Component* copy = node.Adopt(std::move(made));
    copy->SetEnabled(original.IsEnabled());
    copies_[&original] = copy;
    components_.emplace_back(&original, copy);
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

Node* Clone(const Node* original, Node* parent) {
  if (!original) ThrowStaleRef();
  Node* copy = Node::Create();
  copy->SetActive(false);
  TreeCopier copier;
  copier.CopyNodes(*original, *copy);
  copier.CopyFields();
  copy->SetParent(parent, Keep::Local);
  // Comes last, so that components wake with their fields filled and their parent set.
  copy->SetActive(original->IsActiveSelf());
  return copy;
}

}  // namespace vorqa::engine
