/*
 * Works out where nodes and their rectangles lie, on demand. Setters store values relative to the
 * parent and mark the cached world matrix stale through Invalidate; the next WorldMatrix call
 * rebuilds it, parents first. Sizes and anchor points are not cached but derived from the parent's
 * size at each call, so resizing a parent also moves anchored children, whose stored offsets stay
 * the same.
 */
#include <utility>

#include "engine/scene/node.h"

namespace vorqa::engine {

// A stale node's children are stale too, because computing a child computes its parent first.
void Node::Invalidate() {
  if (std::exchange(worldStale_, true)) return;
  for (Node* child : children_) child->Invalidate();
}

const Mat4& Node::WorldMatrix() const {
  if (worldStale_) {
    // Scaling the columns of the rotation applies the scale first, then the rotation, then the
    // translation. ToLocal undoes these in reverse order.
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
  }
  return world_;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // With anchors 0 and 1 and pivot 0.5 the mix is 0.5. In a parent 200 wide that gives 0 if the
  // parent's pivot is 0.5, and 100 if it is 0.
  return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->Size();
}

Vec3 Node::LocalPosition() const { return offset_ + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  offset_ = position - Vec3(AnchorPoint(), 0);
  Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = glm::normalize(rotation);
  Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  // The conjugate is the inverse only for a unit quaternion, which is why SetLocalRotation
  // normalizes.
  Vec3 point = glm::conjugate(rotation_) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
  }
  return point;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Invalidate();
}

// Layouts set these two on every frame, mostly to what they are.
void Node::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition()) return;
  offset_ = Vec3(position, offset_.z);
  Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) Invalidate();
}

Vec2 Node::Size() const {
  const bool stretched = parent_ && anchorMin_ != anchorMax_;
  return stretched ? (anchorMax_ - anchorMin_) * parent_->Size() + sizeDelta_ : sizeDelta_;
}

void Node::SetSize(Vec2 size) {
  // Inverts Size: anchors 0 and 1 in a parent 200 wide turn a size of 150 into a delta of -50.
  SetSizeDelta(parent_ ? size - (anchorMax_ - anchorMin_) * parent_->Size() : size);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, because the next line reads the new sizeDelta_.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Node::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({}, {});
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.f - pivot_) * size};
}

}  // namespace vorqa::engine
