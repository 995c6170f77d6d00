/*
 * Presses, slides and fills three widgets made from small JSON descriptions. The button's
 * callbacks and its click report write to one Journal, so a single list shows which events came
 * and in what order. Journal::Take also empties that list, so each check covers only the gestures
 * since the last one.
 */
#include "framework/ui/widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/scale_ani_btn.h"
#include "support/finger.h"
#include "ui_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

class ScaleAniBtnTest : public UITest {
 protected:
  ScaleAniBtnTest() {
    button->onStartTouch.Add([] { Journal::Note("start"); });
    button->onEndTouch.Add([] { Journal::Note("end"); });
    button->onExitTouch.Add([] { Journal::Note("exit"); });
    button->onLongTouch.Add([] { Journal::Note("long"); });
    button->onClick.Add([] { Journal::Note("click"); });
  }

  void Hold(double seconds) {
    finger::Down(node);
    RunSeconds(seconds);
    finger::Up();
  }

  // Declared before `button`, whose initialiser reads it; members are initialised in order of
  // declaration.
  Node* node = Make(R"({"size": [200, 100], "ScaleAniBtn": {"eventName": "play"}})");
  ScaleAniBtn* button = node->Get<ScaleAniBtn>();
};

TEST_F(ScaleAniBtnTest, ATapShrinksBouncesAndReports) {
  Hold(0.2);
  EXPECT_THAT(Journal::Take(), ElementsAre("start", "end", "CommonBtnClick play", "click"));
  RunFrames(5);
  EXPECT_NEAR(node->LocalScale().x, 1.05f, 0.005f);

  finger::Down(node);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 0.95f) << "a press during the bounce wins";
  finger::Up();
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
}

TEST_F(ScaleAniBtnTest, ALongPressReplacesTheClickOnlyWhereItIsSupported) {
  button->eventName.clear();
  Hold(2.5);
  EXPECT_THAT(Journal::Take(), ElementsAre("start", "end", "click"));
  button->UnSupportLongTouch = false;
  Hold(2.5);
  // At 0.9 seconds the press is still a click, although long presses are now supported.
  Hold(0.9);
  EXPECT_THAT(Journal::Take(), ElementsAre("start", "long", "end", "start", "end", "click"));
}

TEST_F(ScaleAniBtnTest, SlidingOffTellsOnceAndEndsTheLongPress) {
  button->UnSupportLongTouch = false;
  finger::Down(node);
  // From the centre the finger goes out to 200, back to 0 and out again, yet "exit" may come only
  // once.
  for (const float y : {200, -200, 200}) finger::MoveBy({0, y}, 5);
  RunSeconds(1.5);
  finger::Up();
  EXPECT_THAT(Journal::Take(), ElementsAre("start", "exit", "end"));
}

using WidgetsTest = UITest;

TEST_F(WidgetsTest, PictureNumberAddsAPictureForEachDigit) {
  AddTemplate("digit", R"({"Image": {}})");
  for (const char* path : {"n0", "n3", "n5"}) {
    AssetBundleManager::Instance().AddAssetCache(path,
                                                 std::make_shared<Sprite>(path, Bitmap({1, 1})));
  }
  Node* node = Make(R"({"PictureNumber": {}})");
  // 305 adds three pictures, -4 adds none and 0 adds one. Each call adds to what is there, so four
  // remain.
  for (const int number : {305, -4, 0})
    node->Get<PictureNumber>()->GetNumber("n{0}", number, "digit");
  std::vector<std::string> shown;
  for (const Image* image : node->GetAllBelow<Image>()) shown.push_back(image->sprite->path());
  EXPECT_THAT(shown, ElementsAre("n3", "n0", "n5", "n0"));
}

TEST_F(WidgetsTest, CurvedTextLaysItsLabelAlongACircleBelowIt) {
  Label* label = Make(R"({"Label": {}, "CurvedText": {"radius": 100}})")->Get<Label>();
  const float quarter = 100 * glm::half_pi<float>();
  Vertex vertices[] = {{{-quarter, 20, 0}}, {{0, 30, 0}}, {{quarter, 10, 0}}};
  label->onVertices(vertices);
  // These points lie about a centre at (0, -80). Heights 20, 30 and 10 become radii 100, 110 and
  // 90, and a quarter of the circumference to either side becomes a turn of 90 degrees.
  const Vec3 expected[] = {{-100, -80, 0}, {0, 30, 0}, {90, -80, 0}};
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(glm::distance(vertices[i].position, expected[i]), 0.01f) << i;
}

}  // namespace
}  // namespace vorqa::test
