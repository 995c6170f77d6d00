#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "themes/panel/theme_bg_item.h"

namespace vorqa::themes {

/// A grid of theme cells in the scroll view on its node. It makes only the rows that fill the view,
/// when it is first shown, and moves those that scroll out to the other end.
class SuperScrollView final : public Behaviour {
 public:
  /// The number of entries; set before the grid is first shown.
  int ItemNum = 0;

  /// Has every cell show its entry afresh.
  void Refresh();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnScrollMove();
  void Place(ThemeBgItem& cell, int position) const;
  int RowCount() const { return (ItemNum + Row - 1) / Row; }

  Ref<Node> ObjPrefab;  // an inactive cell, of which the grid's are copies
  int Row = 2;          // cells in a row
  int MaxItemNum = 6;   // cells that fill the view
  int External = 1;     // rows beyond those
  int IntervalCrosswise = 10;
  int IntervalPortrait = 10;
  float Left = 0;

  Vec2 pitch_{};
  Ref<Node> content_;
  std::vector<Ref<ThemeBgItem>> cells_;  // a position's cell is at its remainder by their number
};

}  // namespace vorqa::themes
