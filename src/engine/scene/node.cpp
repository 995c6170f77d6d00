// A node's life and its place in the tree; node_transform.cpp has its geometry.
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace vorqa::engine {
namespace {

// Leaves an axis as it is where the divisor is 0: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
Vec3 DivideOrKeep(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) value[axis] /= divisor[axis];
  }
  return value;
}

}  // namespace

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), parent_(parent), active_(!parent || parent->active_) {
  Siblings().push_back(this);
}

Node* Node::Create(std::string name, Node* parent) { return new Node(std::move(name), parent); }

Node::~Node() {
  for (const Node* child : children_) delete child;
}

void Node::Destroy() {
  if (dying_) return;
  // The subtree is told before its objects are marked destroyed, so that an OnDestroy can still
  // reach its neighbours.
  NotifyDestroy();
  FinishDestroy();
  // Siblings() looks at parent_, so this must come before parent_ is cleared; afterwards it would
  // search the scene's roots.
  std::erase(Siblings(), this);
  parent_ = nullptr;
  GetScene().destroyed_.emplace_back(this);
}

// Callbacks may add, move and destroy nodes here, so the lists are copied and each child is
// checked.
void Node::NotifyDestroy() {
  dying_ = true;
  for (Component* component : ListComponents()) component->NotifyDestroy();
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) child->NotifyDestroy();
  }
}

void Node::FinishDestroy() {
  // Set here too, for children that a callback added after NotifyDestroy had copied the list.
  dying_ = true;
  active_ = false;
  for (Component* component : ListComponents()) component->FinishDestroy();
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) child->FinishDestroy();
  }
  MarkDestroyed();
}

void Node::DestroyChildren() {
  for (Node* child : std::vector(children_)) child->Destroy();
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// The whole subtree changes first, so that an Awake finds the nodes below it active.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  // A callback may change the activity again before the loop ends; Refresh reads the state of the
  // moment, so no component is told of an outdated one.
  for (Component* component : affected) component->Refresh();
}

void Node::MarkActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !IsDestroyed() && (!parent_ || parent_->active_);
  // Nodes below take their state from this one, so an unchanged value ends the walk: a child that
  // is switched off itself keeps its subtree out when its parent is activated.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->MarkActive(affected);
}

void Node::SetParent(Node* parent, Keep keep) {
  if (dying_) return;
  if (parent && parent->IsWithin(this)) {
    throw std::invalid_argument("'" + Path() + "' cannot be moved below itself");
  }
  if (parent == parent_) return SetAsLastSibling();

  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  Invalidate();
  if (keep == Keep::World) {
    SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrKeep(scale, parent->WorldScale()) : scale);
  }
  RefreshActive();
}

std::vector<Node*>& Node::Siblings() const {
  return parent_ ? parent_->children_ : GetScene().roots_;
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  // Clamped to the size after the erase: among A, B, C, moving A to 3 inserts at 2 and gives B, C,
  // A.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Node::IsWithin(const Node* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  // A name may itself hold slashes, as a panel's does.
  for (Node* child : children_) {
    if (path == child->name) return child;
    // The path is longer than the name here, so the index is in range. For "a/b/c", a child "a/b"
    // is asked for "c", and if that fails a later child "a" is asked for "b/c".
    if (!path.starts_with(child->name) || path[child->name.size()] != '/') continue;
    if (Node* found = child->Find(path.substr(child->name.size() + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindBelow(std::string_view path) const {
  std::vector<const Node*> queue{this};
  // The queue grows as the loop goes, hence the index. Nodes come level by level, so the match
  // from the shallowest start wins.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Node* node = queue[next];
    if (Node* found = node->Find(path)) return found;
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Component* Node::Adopt(std::unique_ptr<Component> owned) {
  Component* component = components_.emplace_back(std::move(owned)).get();
  component->node_ = this;
  // On a dying node the component is finished at once: dying_ is set before its Refresh, so it
  // gets no Awake and hence no OnDestroy.
  if (dying_) {
    component->FinishDestroy();
  } else {
    component->Refresh();
  }
  return component;
}

std::vector<Component*> Node::ListComponents() const {
  std::vector<Component*> list;
  for (const auto& component : components_) list.push_back(component.get());
  return list;
}

}  // namespace vorqa::engine
