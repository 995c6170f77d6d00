/*
 * Walks the scene's nodes and feeds their running graphics to a ListPainter, which projects and
 * clips their quads into the draw list. Cameras paint in order of depth. The main one first paints
 * the world, gathered into one stack of items and sorted, then the debug lines; after that each
 * camera paints the canvases bound to it in plain tree order. Group alpha multiplies down the tree
 * on both paths, while clips narrow under canvases alone. The painter needs its camera set before
 * anything is painted, and a Begin before each graphic's quads.
 */
#include "engine/draw/list/scene_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.h"
#include "engine/draw/canvas.h"
#include "engine/draw/debug_lines.h"
#include "engine/draw/list/list_painter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene.h"

namespace vorqa::engine {
namespace {

using Role = Component::Role;

// Two nominal pixels at 100 to a unit, so 0.02 world units.
constexpr float kDebugLineWidth = 2 / kPixelsPerUnit;

/// The node's running component of that role, or null.
template <class T>
T* Running(const Node& node, Role role) {
  // The cast below is unchecked, so the role asked for must belong to T.
  for (const auto& component : node.Components()) {
    if (component->role() == role && component->IsRunning()) {
      return static_cast<T*>(component.get());
    }
  }
  return nullptr;
}

float OwnAlpha(const Node& node) {
  const CanvasGroup* group = Running<CanvasGroup>(node, Role::CanvasGroup);
  return group ? group->alpha : 1;
}

/// Paints each camera's graphics in drawing order.
class SceneWalk {
 public:
  SceneWalk(DrawList& list, IVec2 pixels, std::vector<Graphic*>* visible)
      : painter_(list, pixels), visible_(visible) {}

  void PaintCameras(const Camera* only) {
    std::vector<Camera*> cameras = RunningList<Camera>::All();
    // Cameras of equal depth keep their order in the running list.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
      if (!only || camera == only) PaintCamera(*camera);
    }
  }

 private:
  /// A graphic or sorting group of the world, waiting for its turn.
  struct Sorted {
    int order;
    /// Of equal orders the farther draws first; inside a group this is 0.
    float nearness;
    // Breaks ties by the order of gathering, which std::sort would not keep by itself.
    std::size_t treeIndex;
    Component* component;
    float alpha;

    bool operator<(const Sorted& other) const {
      return std::tie(order, nearness, treeIndex) <
             std::tie(other.order, other.nearness, other.treeIndex);
    }
  };

  void PaintCamera(const Camera& camera) {
    painter_.SetCamera(camera);
    if (&camera == Camera::Main()) {
      PaintWorld();
      PaintDebugLines();
    }
    for (const Canvas* canvas : RunningList<Canvas>::All()) {
      if (canvas->camera.get() == &camera) PaintTree(*canvas->node(), 1, kWholeScreen);
    }
  }

  void PaintTree(const Node& node, float alpha, Rect clip) {
    alpha *= OwnAlpha(node);
    if (alpha <= 0) return;
    for (const auto& component : node.Components()) {
      if (component->role() != Role::Graphic || !component->IsRunning()) continue;
      Paint(static_cast<Graphic&>(*component), alpha, clip);
    }
    // The node's own graphics are already painted, so its clip binds its descendants alone.
    if (Running<RectClip>(node, Role::Clip)) clip = painter_.Narrow(clip, node);
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;
    for (const Node* child : node.Children()) {
      if (child->IsActive()) PaintTree(*child, alpha, clip);
    }
  }

  void PaintWorld() {
    for (const Node* root : GetScene().Roots()) Gather(*root, 1);
    // A z of 5 gives -5 and sorts before a z of 1, which gives -1.
    for (Sorted& item : sorted_) item.nearness = -item.component->node()->Position().z;
    PaintGathered(0);
  }

  void Gather(const Node& node, float alpha) {
    // A running canvas is left out with all below it, as PaintCamera handles canvases.
    if (!node.IsActive() || Running<Canvas>(node, Role::Canvas)) return;
    alpha *= OwnAlpha(node);
    if (SortingGroup* group = Running<SortingGroup>(node, Role::SortingGroup)) {
      sorted_.push_back({group->sortingOrder, 0, sorted_.size(), group, alpha});
    } else {
      GatherContents(node, alpha);
    }
  }

  void GatherContents(const Node& node, float alpha) {
    for (const auto& component : node.Components()) {
      if (component->role() != Role::Graphic || !component->IsRunning()) continue;
      const int order = static_cast<Graphic&>(*component).sortingOrder;
      sorted_.push_back({order, 0, sorted_.size(), component.get(), alpha});
    }
    for (const Node* child : node.Children()) Gather(*child, alpha);
  }

  /// Paints and removes the items from `first` on; a group stacks its own after them.
  void PaintGathered(std::size_t first) {
    // Nested groups push past this end and shrink back to it, so the items still to paint keep
    // their indexes.
    const std::size_t end = sorted_.size();
    std::sort(sorted_.begin() + first, sorted_.end());
    for (std::size_t i = first; i < end; ++i) {
      // A copy, since gathering a group's contents can reallocate the vector.
      const Sorted item = sorted_[i];
      if (item.component->role() == Role::Graphic) {
        Paint(static_cast<Graphic&>(*item.component), item.alpha, kWholeScreen);
      } else {
        // Gather would push the same group again without end, and would apply the node's own alpha
        // twice.
        GatherContents(*item.component->node(), item.alpha);
        PaintGathered(end);
      }
    }
    sorted_.resize(first);
  }

  void Paint(Graphic& graphic, float alpha, const Rect& clip) {
    painter_.Begin(graphic.node()->WorldMatrix(), alpha, clip);
    Guard("Paint", [&] { graphic.Paint(painter_); });
    if (visible_ && painter_.Painted()) visible_->push_back(&graphic);
  }

  void PaintDebugLines() {
    painter_.Begin(Mat4(1), 1, kWholeScreen);
    for (const auto& [from, to, color] : Service<DebugLines>().OfThisFrame()) {
      const Vec2 along = to - from;
      // Normalizing a zero vector would divide by zero.
      if (along == Vec2(0)) continue;
      // Perpendicular to the line and half its width long, so the quad reaches 0.01 units to
      // either side.
      const Vec3 side = glm::normalize(Vec3(-along.y, along.x, 0)) * kDebugLineWidth / 2.f;
      const Vertex corners[] = {{from - side, {}, color},
                                {to - side, {}, color},
                                {to + side, {}, color},
                                {from + side, {}, color}};
      painter_.Quads(nullptr, corners);
    }
  }

  ListPainter painter_;
  std::vector<Graphic*>* visible_;
  std::vector<Sorted> sorted_;
};

}  // namespace

void BuildDrawList(DrawList& list, IVec2 pixels, const Camera* only) {
  Service<Atlas>().BeginList();
  list.Clear();
  SceneWalk(list, pixels, nullptr).PaintCameras(only);
}

std::vector<Graphic*> VisibleGraphics() {
  // This list is thrown away; painting into it is what shows which graphics are in view.
  DrawList list;
  std::vector<Graphic*> visible;
  SceneWalk(list, ScreenSize(), &visible).PaintCameras(nullptr);
  return visible;
}

}  // namespace vorqa::engine
