/*
 * Checks where row, column and grid layouts put their children and how ShrinkToFit scales its
 * node. Each test builds nodes from JSON, runs frames so that the layouts take effect, and
 * compares the results. Positions count from the parent's pivot, with y pointing up.
 */
#include <fmt/format.h>

#include "canvas_test.h"

namespace vorqa::test {
namespace {

using LayoutTest = CanvasTest;

Vec2 PlaceOf(const Node* parent, std::string_view path) {
  return parent->Find(path)->LocalPosition();
}

TEST_F(LayoutTest, RowAlignsItsActiveChildrenWithinItsPadding) {
  Node* row = Make(R"({"size": [400, 100],
    "RowLayout": {"spacing": 10, "padding": [0, 5, 20, 0], "align": "top-right"},
    "children": [{"name": "a", "size": [50, 40], "pivot": "bottom-left"},
                 {"name": "hidden", "size": [500, 500], "active": false},
                 {"name": "b", "size": [100, 20], "anchor": "left"}]})");
  RunFrames();
  // The inner right edge is 200 - 20 = 180 and the children need 50 + 10 + 100, so they start at
  // 20. The bottom of a is at 50 - 5 - 40 = 5; b is placed by its centre.
  EXPECT_EQ(PlaceOf(row, "a"), Vec2(20, 5));
  EXPECT_EQ(PlaceOf(row, "b"), Vec2(130, 35));

  row->Find("b")->Destroy();
  RunFrames();
  EXPECT_EQ(PlaceOf(row, "a"), Vec2(130, 5));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOneFrame) {
  Node* column = Make(R"({"size": [300, 0], "pivot": "top",
    "ColumnLayout": {"spacing": 10, "padding": 5, "fitContent": true},
    "children": [
      {"name": "grid", "size": [300, 0],
       "GridLayout": {"columns": 2, "cellSize": [100, 50], "spacing": [20, 4], "fitContent": true},
       "children": [{}, {"name": "second"}, {"name": "third"}]},
      {"name": "footer", "size": [100, 30]}]})");
  RunFrames();
  EXPECT_EQ(column->Size(), Vec2(300, 5 + 104 + 10 + 30 + 5));
  // The footer's top lies 5 + 104 + 10 = 119 below the column's pivot, and half its height makes
  // 134.
  EXPECT_EQ(PlaceOf(column, "footer"), Vec2(0, -134));
  EXPECT_EQ(PlaceOf(column, "grid/second"), Vec2(60, 27));
  EXPECT_EQ(PlaceOf(column, "grid/third"), Vec2(-60, -27));
}

TEST_F(LayoutTest, ShrinkToFitScalesDownByTheTighterSideAndNeverUp) {
  // In the fourth case the child reaches 250 up from the middle, where there is room for 150,
  // hence 0.6. The child's own scale and inactive children do not count.
  const struct {
    const char* child;
    float scale;
  } cases[] = {
      {R"({"size": [200, 100]})", 1},
      {R"({"size": [800, 150]})", 0.5f},
      {R"({"size": [100, 600], "scale": 0.01})", 0.5f},  // as it will be once it has popped up
      {R"({"size": [100, 100], "position": [0, 200]})", 0.6f},
      {R"({"size": [900, 900], "active": false})", 1},
  };
  for (const auto& [child, scale] : cases) {
    Node* room = Make(
        fmt::format(R"({{"size": [400, 300], "ShrinkToFit": {{}}, "children": [{}]}})", child));
    RunFrames();
    EXPECT_EQ(room->LocalScale(), Vec3(scale, scale, 1)) << child;
    room->Destroy();
  }
}

}  // namespace
}  // namespace vorqa::test
