/*
 * Places child nodes in rows, columns or grids, and scales nodes down to fit their content. A
 * layout first lays out slots in a space of its own, then moves them as one block to their place
 * within the padding. ArrangeLayouts runs it all in a fixed order, since each step reads sizes or
 * positions that the previous one sets: growing labels, then layouts from the deepest up, then
 * ShrinkToFit.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/running_list.h"
#include "engine/template/fields.h"
#include "engine/ui/label.h"

namespace vorqa::engine {
namespace {

// Padding is ordered left, top, right, bottom. Negative padding makes the rectangle larger.
Rect Inset(Rect rect, Vec4 padding) {
  return {rect.min + Vec2(padding[0], padding[3]), rect.max - Vec2(padding[2], padding[1])};
}

Rect BoundsOf(const std::vector<Rect>& slots) {
  // Starts from a real slot, since an empty rectangle would pull the origin into the bounds.
  Rect bounds = slots.empty() ? Rect{} : slots.front();
  for (const Rect& slot : slots) {
    bounds = {glm::min(bounds.min, slot.min), glm::max(bounds.max, slot.max)};
  }
  return bounds;
}

void CenterAt(Node* child, Vec2 center) {
  constexpr float kUnnoticeable = 1e-3f;
  // A node's position is that of its pivot, so the offset from there to the middle of its
  // rectangle is taken off.
  const Vec2 position = center - child->LocalRect().Center();
  const Vec3 present = child->LocalPosition();
  // Rounding alone would otherwise move children that are already in place.
  if (glm::distance(position, Vec2(present)) > kUnnoticeable) {
    child->SetLocalPosition({position, present.z});
  }
}

Rect Offset(Rect rect, Vec3 by) { return {rect.min + Vec2(by), rect.max + Vec2(by)}; }

int DepthOf(const Node* node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

}  // namespace

void Layout::Arrange() {
  std::vector<Node*> children = node()->Children();
  // Inactive children take no slot, so the others close the gap.
  std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });
  const std::vector<Rect> slots = Slots(children);
  const Rect bounds = BoundsOf(slots);

  if (fitContent) {
    Vec2 size = node()->Size();
    // Adds the padding back: content 100 wide with 10 on either side makes the node 120 wide. The
    // other axis keeps its size.
    size[growAxis_] = Inset(bounds, -padding).Size()[growAxis_];
    if (size != node()->Size()) node()->SetSize(size);
  }
  // Reads the rectangle after fitContent has changed it.
  const Rect place = align.Place(bounds.Size(), Inset(node()->LocalRect(), padding));
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Moves the lower left corner of the bounds to that of the place, which keeps the slots'
    // distances from each other.
    CenterAt(children[i], slots[i].Center() - bounds.min + place.min);
  }
}

void Layout::OnEnable() { RunningList<Layout>::Add(this); }
void Layout::OnDisable() { RunningList<Layout>::Remove(this); }

void Layout::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
  fields("fitContent", fitContent);
}

std::vector<Rect> RowLayout::Slots(std::span<Node* const> children) const {
  std::vector<Rect> slots;
  float left = 0;
  for (const Node* child : children) {
    const Vec2 size = child->Size();
    // The strip has no height, so `align` lines up children of unequal height: at y = 0 their
    // bottoms meet, at 1 their tops, and at 0.5 a child of 40 reaches from -20 to 20.
    slots.push_back(align.Place(size, {{left, 0}, {left + size.x, 0}}));
    // The spacing after the last child is in no slot and so doesn't widen the bounds.
    left += size.x + spacing;
  }
  return slots;
}

void RowLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("spacing", spacing);
}

std::vector<Rect> ColumnLayout::Slots(std::span<Node* const> children) const {
  std::vector<Rect> slots;
  float top = 0;
  for (const Node* child : children) {
    const Vec2 size = child->Size();
    // As in a row, but the strip has no width and runs down from 0.
    slots.push_back(align.Place(size, {{0, top - size.y}, {0, top}}));
    top -= size.y + spacing;
  }
  return slots;
}

void ColumnLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("spacing", spacing);
}

std::vector<Rect> GridLayout::Slots(std::span<Node* const> children) const {
  std::vector<Rect> slots;
  // Keeps a count of 0 or less from dividing by zero below.
  const int across = std::max(columns, 1);
  for (int i = 0; i < std::ssize(children); ++i) {
    // Rows go downwards: with 3 columns, child 4 lands in column 1 of the second row, at (1, -1)
    // steps from the first cell. Cells ignore the child's own size.
    slots.push_back(Rect::Around(Vec2(i % across, -(i / across)) * (cellSize + spacing), cellSize));
  }
  return slots;
}

void GridLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("columns", columns);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
}

void ShrinkToFit::Fit() {
  std::vector<Rect> placed;
  for (const Node* child : node()->Children()) {
    // A child's own scale is left out, so that a panel that pops up is fitted as it will end.
    if (child->IsActiveSelf()) placed.push_back(Offset(child->LocalRect(), child->LocalPosition()));
  }
  if (placed.empty()) return;
  // Both are in the node's own space, so each side is measured from the pivot that it scales about.
  const Rect room = node()->LocalRect(), needed = BoundsOf(placed);
  // Starting at 1 means that content with room to spare is not enlarged.
  float scale = 1;
  for (int axis : {0, 1}) {
    // Content that reaches 400 to the right of the pivot with room for 300 gives 0.75. Room that
    // ends on the other side of the pivot counts as 0. The test also makes sure that the divisor
    // is above 0.
    if (needed.max[axis] > std::max(room.max[axis], 0.f))
      scale = std::min(scale, std::max(room.max[axis], 0.f) / needed.max[axis]);
    // Both sides are negative here, so the quotient is positive again.
    if (needed.min[axis] < std::min(room.min[axis], 0.f))
      scale = std::min(scale, std::min(room.min[axis], 0.f) / needed.min[axis]);
  }
  const Vec3 present = node()->LocalScale();
  if (present.x != scale || present.y != scale) node()->SetLocalScale({scale, scale, present.z});
}

void ShrinkToFit::OnEnable() { RunningList<ShrinkToFit>::Add(this); }
void ShrinkToFit::OnDisable() { RunningList<ShrinkToFit>::Remove(this); }

void ArrangeLayouts() {
  for (Label* label : RunningList<Label>::All()) label->ApplyGrow();

  std::vector<Layout*> layouts = RunningList<Layout>::All();
  // A parent reads the sizes of its children, so a nested layout with fitContent has to be sized
  // before the one around it.
  std::ranges::sort(layouts, std::greater(), [](Layout* each) { return DepthOf(each->node()); });
  for (Layout* layout : layouts) layout->Arrange();
  for (ShrinkToFit* fit : RunningList<ShrinkToFit>::All()) fit->Fit();
}

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(ShrinkToFit);

}  // namespace vorqa::engine
