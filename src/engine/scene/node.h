#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace vorqa::engine {

/// Which placement a node keeps when it gets another parent.
enum class Keep { World, Local };

/// An object of the scene: a place in a tree of 3D transforms, a rectangle, and components.
///
/// The rectangle hangs from anchors in the parent's. It is empty unless set, and then the anchored
/// and the local position of the children are the same thing.
class Node final : public Object {
 public:
  /// A new active node at its parent's origin. The scene owns it.
  static Node* Create(std::string name = {}, Node* parent = nullptr);
  ~Node() override;

  /// Ends this node and those below it at once: they leave the tree, handles read as null, their
  /// routines and tweens end. They are freed at the end of the frame. A second call does nothing.
  void Destroy();
  void DestroyChildren();

  std::string name;
  /// The physics layer (see physics/physics.h).
  std::string layer;

  // Activity

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself, with every ancestor.
  bool IsActive() const { return active_; }

  // Tree

  Node* Parent() const { return parent_; }
  /// Becomes the last child of `parent`, or a root when that is null.
  void SetParent(Node* parent, Keep keep = Keep::World);
  /// In drawing order. Copy the list before a loop that destroys or moves children.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Gives back the room of children that have left, for a node that waits to be used again.
  void TrimChildren() { children_.shrink_to_fit(); }
  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// Whether `ancestor` is this node or above it.
  bool IsWithin(const Node* ancestor) const;
  /// The child of that name, or the node at a path of names such as "row/icon".
  Node* Find(std::string_view path) const;
  /// The shallowest node of that name or path anywhere below.
  Node* FindBelow(std::string_view path) const;
  /// The names from the root down to here, for messages.
  std::string Path() const;

  // Components

  template <class T, class... Args>
  T* Add(Args&&... args) {
    return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Adopt(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component that is a T, which may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  /// The nearest T on this node or above it.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetAbove<T>();
  }
  /// Every T on this node and below it in tree order, on inactive nodes too.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // Transform, in the parent's space

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);

  // Transform, in the world

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  /// The product of the scales down to here.
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing maps to 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Rectangle

  /// Fractions of the parent's rectangle; the centre by default.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// The fraction of the rectangle at which the node's origin lies.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return offset_; }
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The lower left corner's offset from its anchor; SetOffsets also takes the upper right one's.
  Vec2 OffsetMin() const { return Vec2(offset_) - sizeDelta_ * pivot_; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Fills the parent's rectangle.
  void Stretch();
  /// The rectangle in the node's own space.
  Rect LocalRect() const;

 private:
  friend class Component;
  friend class Scene;

  Node(std::string name, Node* parent);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Node* child : children_) child->Collect(found);
  }

  std::vector<Node*>& Siblings() const;
  std::vector<Component*> ListComponents() const;
  void NotifyDestroy();
  void FinishDestroy();
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);
  void Invalidate();
  Vec2 AnchorPoint() const;

  // Each node is owned by the list that holds it: its parent's, the scene's roots, or the scene's
  // list of destroyed nodes.
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 offset_{};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{};
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;

  bool activeSelf_ = true;
  bool active_ = true;
  bool dying_ = false;
};

}  // namespace vorqa::engine
