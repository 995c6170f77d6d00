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
  EXPECT_EQ(PlaceOf(column, "footer"), Vec2(0, -134));
  EXPECT_EQ(PlaceOf(column, "grid/second"), Vec2(60, 27));
  EXPECT_EQ(PlaceOf(column, "grid/third"), Vec2(-60, -27));
}

}  // namespace
}  // namespace vorqa::test
