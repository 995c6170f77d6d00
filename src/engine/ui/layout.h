#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace vorqa::engine {

/// Places its node's active children at the end of every frame. They keep their own sizes, so one
/// that should span the layout stretches by its anchors.
class Layout : public Component {
 public:
  /// Left, top, right, bottom.
  Vec4 padding{};
  Alignment align;
  /// Sizes the node to its content: a row's width, a column's or a grid's height.
  bool fitContent = false;

  /// Places the children now, for code that needs their positions before the frame ends.
  void Arrange();

  void Describe(Fields& fields) override;

 protected:
  /// `growAxis` is the one that `fitContent` sizes: 0 for x, 1 for y.
  explicit Layout(int growAxis) : growAxis_(growAxis) {}

  /// A slot for each child, in any coordinates: together they are then aligned in the node.
  virtual std::vector<Rect> Slots(std::span<Node* const> children) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int growAxis_;
};

/// Children from left to right.
class RowLayout final : public Layout {
 public:
  RowLayout() : Layout(0) {}

  float spacing = 0;

  void Describe(Fields& fields) override;

 private:
  std::vector<Rect> Slots(std::span<Node* const> children) const override;
};

/// Children from top to bottom.
class ColumnLayout final : public Layout {
 public:
  ColumnLayout() : Layout(1) {}

  float spacing = 0;

  void Describe(Fields& fields) override;

 private:
  std::vector<Rect> Slots(std::span<Node* const> children) const override;
};

/// Children in the middle of equal cells, row by row from the top left.
class GridLayout final : public Layout {
 public:
  GridLayout() : Layout(1) {}

  int columns = 1;
  Vec2 cellSize{100};
  Vec2 spacing{};

  void Describe(Fields& fields) override;

 private:
  std::vector<Rect> Slots(std::span<Node* const> children) const override;
};

/// Shrinks its node about its pivot until its children fit inside its rectangle, and never grows
/// it. The children keep their own sizes and places, so that a panel laid out for a tall screen is
/// drawn smaller on a short one instead of running over what lies around it.
class ShrinkToFit final : public Component {
 public:
  /// Sets the node's scale now.
  void Fit();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The frame's step: sizes the labels that grow, arranges every layout, the deepest first, and
/// then shrinks whatever must fit.
void ArrangeLayouts();

}  // namespace vorqa::engine
