/*
 * Drives hit testing, buttons, toggles and sliders with a simulated finger. HitTest looks up the
 * node under a screen point, which the tests mostly give as an offset from kMiddle, where their
 * nodes are centred. Button tests count clicks through the handler that MakeButton adds, while the
 * toggle and slider are judged by their values and by the child nodes they show, hide or resize.
 */
#include "canvas_test.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_tweens.h"
#include "support/finger.h"

namespace vorqa::test {
namespace {

class PointerTest : public CanvasTest {
 protected:
  std::string NameAt(Vec2 fromMiddle) {
    const Node* hit = HitTest(kMiddle + fromMiddle);
    return hit ? hit->name : "";
  }

  Button* MakeButton() {
    Button* button = Make(R"({"size": [200, 100], "Button": {}})")->Get<Button>();
    button->onClick.Add([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointerTest, HitsTheTopmostCatcherWithinItsClipAndGroups) {
  Make(R"({"name": "back", "size": [400, 400], "Image": {"catchesPointer": true}, "children": [
    {"size": [100, 100], "RectClip": {}, "children": [{"name": "clipped", "size": [300, 20], "Button": {}}]},
    {"name": "picture", "size": [400, 400], "Image": {}},
    {"name": "inactive", "size": [400, 400], "Button": {}, "active": false},
    {"name": "flat", "size": [400, 400], "Button": {}, "scale": 0},
    {"CanvasGroup": {"catchesPointer": false}, "children": [{"size": [400, 400], "Button": {}}]}]})");
  Make(R"({"children": [{"name": "camera", "Camera": {"depth": -1}},
    {"name": "lower canvas", "Canvas": {"camera": "camera"}, "Button": {}}]})",
       nullptr);
  // The clip ends at x 50 and back at 200, hence the three results. Later siblings cover "clipped"
  // but let the pointer through: a picture that does not catch, an inactive node, one with scale 0
  // and a group that turns catching off.
  EXPECT_EQ(NameAt({40, 0}), "clipped");
  EXPECT_EQ(NameAt({60, 0}), "back");
  EXPECT_EQ(NameAt({210, 0}), "lower canvas");
}

TEST_F(PointerTest, HitsATiltedNodeWhereItIsSeen) {
  Node* far = Make(R"({"rotation": [50, 0, 0], "children": [
    {"name": "far", "position": [250, 600], "size": [60, 60], "Button": {}}]})")
                  ->Find("far");
  const Vec2 seen = ScreenCenter(far).value() - kMiddle;
  EXPECT_LT(seen.x, 200);
  EXPECT_EQ(NameAt(seen), "far");
  // The world position taken as a screen offset misses, so the hit has to go through the camera's
  // perspective.
  EXPECT_EQ(NameAt(far->Position()), "");
  EXPECT_LT(glm::distance(ScreenToWorld(far, kMiddle + seen).value(), far->Position()), 0.5f);
}

TEST_F(PointerTest, AClickNeedsAPressAndALiftOnAButtonThatReacts) {
  Button* button = MakeButton();
  Node* node = button->node();
  // The cover stays on the canvas and would block the cases after it, so its case has to come
  // last.
  const auto cover = [&] {
    Make(R"({"name": "cover", "stretch": true, "Image": {"catchesPointer": true}})");
  };
  const struct {
    const char* name;
    std::function<void()> duringPress;
    int clicks;
  } cases[] = {
      {"a plain tap", [] {}, 1},
      {"sliding off",
       [] {
         finger::MoveBy({0, 80});
       },
       0},
      {"sliding off and back",
       [] {
         finger::MoveBy({0, 80}), finger::MoveBy({0, -80});
       },
       1},
      {"shrinking from under the finger", [&] { node->SetLocalScale(Vec3(0.9f)); }, 1},
      {"a cancelled touch", [] { Service<Input>().PointerCancel(); }, 0},
      {"being switched off", [&] { button->interactable = false; }, 0},
      {"being hidden", [&] { node->SetActive(false); }, 0},
      {"being covered", cover, 0},
  };
  for (const auto& [name, duringPress, expected] : cases) {
    clicks = 0;
    // Cases switch the button off, hide it or shrink it, so it is put back before each press.
    button->interactable = true;
    node->SetActive(true);
    node->SetLocalScale(Vec3(1));
    // The button's edge is at 100, so 98 is just inside. At scale 0.9 the edge moves to 90 and the
    // finger is left outside without having moved.
    finger::Down(kMiddle + Vec2(98, 0));
    duringPress();
    finger::Up();
    EXPECT_EQ(clicks, expected) << name;
  }
}

TEST_F(PointerTest, AButtonMayBeDestroyedDuringItsPressOrClick) {
  Button* button = MakeButton();
  finger::Down(kMiddle);
  button->node()->Destroy();
  RunFrames();
  finger::Up();
  EXPECT_EQ(clicks, 0);

  button = MakeButton();
  // The first tap counts and destroys, and the second finds no button, so clicks stays at 1.
  button->onClick.Add([=] { button->node()->Destroy(); });
  finger::Tap(kMiddle);
  finger::Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ToggleFlipsAndShowsItsMark) {
  Node* node = Make(R"({"size": [100, 100], "Toggle": {"isOn": true, "whenOn": "mark"},
                        "children": [{"name": "mark", "active": false}]})");
  std::vector<bool> heard;
  node->Get<Toggle>()->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  // The value of isOn wins over the mark's own "active": false.
  EXPECT_TRUE(node->Find("mark")->IsActive());
  finger::Tap(node);
  // The tap has already switched it off, so this changes nothing and heard gets no second entry.
  node->Get<Toggle>()->SetOn(false);
  EXPECT_FALSE(node->Find("mark")->IsActive());
  EXPECT_EQ(heard, std::vector{false});
}

TEST_F(PointerTest, SliderFollowsTheFingerUnlessItIsAProgressBar) {
  Node* node = Make(R"({"size": [400, 40], "Slider": {"fill": "fill"},
                        "children": [{"name": "fill", "stretch": true}]})");
  Slider* slider = node->Get<Slider>();
  finger::Down(kMiddle + Vec2(-100, 0));
  // A point 100 left of the middle is 100 from the left edge, a quarter of 400.
  EXPECT_NEAR(node->Find("fill")->Size().x, 100, 0.5f);
  // The finger ends 300 right of the middle and far above the slider, which still follows it and
  // stops at 1.
  finger::MoveBy({400, 200}, 5);
  finger::Up();
  EXPECT_EQ(slider->Value(), 1);

  slider->interactable = false;
  finger::Tap(kMiddle);
  EXPECT_EQ(slider->Value(), 1);
  // Switching interactable off blocks the finger but not the tween. At 0 the fill is made
  // inactive.
  tween::SliderValue(slider, 0, 0.2f);
  RunSeconds(0.3);
  EXPECT_FALSE(node->Find("fill")->IsActive());
}

}  // namespace
}  // namespace vorqa::test
