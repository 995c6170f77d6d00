/*
 * Simulates drags, flicks, wheel turns and bar movements on a ScrollView and checks how far its
 * content has moved. The button on the content shows, through clicks, whether the view took the
 * press away from it. Time runs on after the gestures because momentum and spring-back continue
 * once the finger has lifted.
 */
#include "engine/ui/scroll_view.h"

#include "canvas_test.h"
#include "engine/ui/controls.h"
#include "support/finger.h"

namespace vorqa::test {
namespace {

/// A list that is 2000 longer than its view and is one button.
class ScrollViewTest : public CanvasTest {
 protected:
  ScrollViewTest() {
    Make(R"({"name": "view", "size": [400, 500], "RectClip": {},
      "ScrollView": {"content": "content", "bar": "bar"}, "children": [
        {"name": "content", "anchor": "top", "pivot": "top", "size": [400, 2500], "Button": {}},
        {"name": "bar", "position": [190, 0], "size": [20, 500], "ScrollBar": {"handle": "handle"},
         "children": [{"name": "handle", "stretch": true}]}]})");
    view = The<ScrollView>("view");
    The<Button>("content")->onClick.Add([this] { ++clicks; });
    RunFrames();
  }

  // The content hangs from its top, so this is 0 at the start and 2500 - 500 = 2000 at the end.
  float Scrolled() const { return view->content->AnchoredPosition().y; }

  ScrollView* view;
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonAndAWobbleDoesNot) {
  finger::Down(kMiddle);
  finger::MoveBy({3, 6});
  finger::Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  finger::Down(kMiddle);
  // The first 12 of the 212 go into telling a drag from a wobble, so 200 remain.
  finger::MoveBy({0, 212}, 53);
  RunSeconds(0.2);
  finger::Up();
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Scrolled(), 200, 1) << "a finger that rested leaves no momentum";
}

TEST_F(ScrollViewTest, AFlickCoastsAndATouchStopsItWithoutAClick) {
  finger::Down(kMiddle);
  finger::MoveBy({0, 200}, 8);
  finger::Up();
  RunSeconds(0.3);
  EXPECT_GT(Scrolled(), 450);

  const float caught = Scrolled();
  // The press lands on the button, but as it stops a moving list it is not a click.
  finger::Tap(kMiddle);
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), caught);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, EndsStretchAndSpringBackOnlyWhenElastic) {
  for (const bool elastic : {true, false}) {
    view->elastic = elastic;
    finger::Down(kMiddle);
    finger::MoveBy({0, -300}, 20);
    EXPECT_EQ(Scrolled() < 0, elastic);
    EXPECT_GT(Scrolled(), -150);
    finger::Up();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
  }
}

TEST_F(ScrollViewTest, WheelStopsAtTheEndsAndShortContentStaysAtTheTop) {
  const auto turn = [&](float notches) {
    Service<Input>().PointerMove(kMiddle);
    Service<Input>().TurnWheel(notches);
    RunSeconds(1);
    return Scrolled();
  };
  // One notch scrolls by 120, so 100 notches would go far past the end and stop at 2000.
  EXPECT_NEAR(turn(-2), 240, 0.1f);
  EXPECT_NEAR(turn(-100), 2000, 0.1f);
  view->content->SetSize({400, 100});
  EXPECT_NEAR(turn(-1), 0, 0.1f);
}

TEST_F(ScrollViewTest, BarAndViewFollowEachOther) {
  ScrollBar* bar = view->bar;
  std::vector<float> heard;
  view->onValueChanged.Add([&](float) { heard.push_back(bar->Value()); });
  view->content->SetAnchoredPosition({0, 500});
  RunFrames(3);
  bar->SetValue(0);
  RunFrames(3);
  // The bar counts from 1 at the top to 0 at the bottom, so 500 of 2000 is 0.75. Just two entries
  // show that neither side answers the other with a further change.
  EXPECT_EQ(heard, (std::vector{0.75f, 0.f}));
  EXPECT_EQ(Scrolled(), 2000);
  // The view shows 500 of 2500, so the handle takes a fifth of the bar. That leaves 400 to travel,
  // and the drag of 200 below scrolls half the way, 1000.
  EXPECT_NEAR(bar->handle->Size().y, 100, 0.01f);

  finger::Down(bar->handle);
  finger::MoveBy({0, 200}, 4);
  finger::Up();
  EXPECT_NEAR(Scrolled(), 1000, 1);
}

}  // namespace
}  // namespace vorqa::test
