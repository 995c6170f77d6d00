/*
 * Checks how a scene's nodes become ordered, clipped and batched quads. A test builds its scene
 * with DrawTest's helpers, then reads pixels of a Screenshot or looks at the DrawList that List()
 * builds. Two tests instead draw a new list over a kept picture and compare it with a fresh
 * Screenshot. The expected coordinates rely on the main camera showing a unit as 100 pixels, with
 * the origin at pixel (360, 640) of a 720 by 1280 screen.
 */
#include "engine/draw/list/scene_walk.h"

#include "engine/draw/debug_lines.h"
#include "engine/draw/draw_test.h"
#include "engine/draw/gl/renderer.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

class SceneWalkTest : public DrawTest {
 protected:
  // Lists the current scene without drawing it, at 720 by 1280 whatever options.screenSize says,
  // so it suits tests that keep that size.
  static DrawList List() {
    DrawList list;
    BuildDrawList(list, {720, 1280});
    return list;
  }
  static SortingGroup* AddGroup(int order) {
    SortingGroup* group = Node::Create("group")->Add<SortingGroup>();
    group->sortingOrder = order;
    return group;
  }
};

TEST_F(SceneWalkTest, CamerasThenOrdersThenGroupsDecideWhatIsOnTop) {
  const auto picture = PlainTexture(kRed);
  Graphic* over = AddBox(AddCanvas(1)->node(), kRed, {10, 10});
  AddMainCamera();
  Graphic* under = AddBox(AddCanvas(-1)->node(), kRed, {10, 10});
  SortingGroup* upper = AddGroup(5);
  Graphic* rank = AddSprite(picture, 1, upper->node());
  Graphic* face = AddSprite(picture, 0, upper->node());
  Graphic* loose = AddSprite(picture, 3);
  // The 99 counts inside its own group. Outside, the group's 2 competes, so this sprite goes
  // beneath the loose ones of order 3.
  Graphic* lower = AddSprite(picture, 99, AddGroup(2)->node());
  Graphic* far = AddSprite(picture, 3);
  // Its order equals that of `loose`, so depth decides: the farther one is drawn first.
  far->node()->SetPosition({0, 0, 1});
  AddSprite(picture)->node()->SetActive(false);
  AddSprite(picture)->SetEnabled(false);
  AddSprite(picture)->node()->SetPosition({5, 0, 0});
  EXPECT_THAT(VisibleGraphics(), ElementsAre(under, lower, far, loose, face, rank, over));

  // Without the group, `face` and `rank` compete with their own orders 0 and 1 and sink below the
  // group of order 2.
  upper->SetEnabled(false);
  EXPECT_THAT(VisibleGraphics(), ElementsAre(under, face, rank, lower, far, loose, over));
}

TEST_F(SceneWalkTest, GroupsFadeAndNestedClipsCutWithoutADrawCall) {
  Node* outer = AddBox(AddCanvas()->node(), kBlue, {200, 200})->node();
  outer->Add<RectClip>();
  Node* inner = AddBox(outer, kBlue, {200, 200}, {100, 0})->node();
  inner->Add<RectClip>();
  inner->Add<CanvasGroup>()->alpha = 0.5f;
  Image* content = AddBox(inner, kRed, {600, 600});
  content->color.a = 0.5f;
  content->node()->SetLocalEuler({0, 0, 30});

  const Bitmap screen = Screenshot();
  EXPECT_THAT(screen.At(359, 640), IsRgb(kBlue));
  // The content's alpha is its own 0.5 times the group's 0.5, so a quarter of red (0x40) lies on
  // three quarters of blue (0xbf). The two clips overlap in columns 360 to 459 and rows 540 to
  // 739, which the turned content still fills.
  EXPECT_THAT(screen.At(360, 540), IsRgb(0x4000bf));
  EXPECT_THAT(screen.At(459, 739), IsRgb(0x4000bf));
  EXPECT_THAT(screen.At(460, 640), IsRgb(kBlack));
  EXPECT_THAT(screen.At(400, 740), IsRgb(kBlack));
  EXPECT_EQ(List().Batches().size(), 1u);
}

TEST_F(SceneWalkTest, DrawingAndScreenConversionsAgreeOnEveryScreen) {
  for (const IVec2 size : {IVec2(720, 1280), IVec2(540, 1200), IVec2(1000, 700)}) {
    options.screenSize = size;
    Restart();
    const Canvas* canvas = AddCanvas();
    // A floor that reaches behind the camera, with a mark on it.
    Node* floor = AddBox(canvas->node(), kGreen, {400, 9000}, {0, -200})->node();
    floor->SetLocalEuler({60, 0, 0});
    const Node* mark = AddBox(floor, kRed, {30, 60}, {100, 700})->node();
    Node* corner = AddBox(canvas->node(), kBlue, {20, 20})->node();
    corner->SetAnchors({1, 1}, {1, 1});

    const Bitmap screen = Screenshot();
    const Vec2 seen = canvas->camera->WorldToScreen(mark->Position());
    // WorldToScreen counts y from the bottom, a Bitmap its rows from the top.
    EXPECT_THAT(screen.At(seen.x, size.y - seen.y), IsRgb(kRed));
    EXPECT_THAT(screen.At(size.x / 2, size.y - 1), IsRgb(kGreen));
    EXPECT_THAT(screen.At(size.x / 2, 0), IsRgb(kBlack));
    EXPECT_THAT(screen.At(size.x - 1, 0), IsRgb(kBlue));
    for (const Camera* camera : {canvas->camera.get(), AddMainCamera()}) {
      const Vec2 back = camera->WorldToScreen(camera->ScreenToWorld({100, 50}));
      EXPECT_LT(glm::distance(back, Vec2(100, 50)), 0.01f);
    }
  }
}

TEST_F(SceneWalkTest, AFullTableTakesAFewDrawCalls) {
  AddMainCamera();
  AddBox(AddCanvas(-1)->node(), kWhite, {720, 1280})->sprite = PlainTexture(kGreen, {720, 1280});
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 52; ++i) pictures.push_back(PlainTexture(i, {120 + i, 200 - i}));
  for (int card = 0; card < 104; ++card) {
    // Ten cards make a row, and each row has the next group order. Card 25 gets order 2, x = 5 *
    // 0.7 - 3.2 = 0.3 and y = 3 - 2 * 0.3 = 2.4, and its parts take pictures 25, 36, 47, 6 and 17.
    Node* node = AddGroup(card / 10)->node();
    node->SetPosition({card % 10 * 0.7f - 3.2f, 3 - card / 10 * 0.3f, 0});
    for (int part = 0; part < 5; ++part) AddSprite(pictures[(card + part * 11) % 52], part, node);
  }
  Node* bars = AddCanvas()->node();
  AddBox(bars, kBlack, {720, 100}, {0, 590});
  EXPECT_EQ(List().Batches().size(), 2u);
}

TEST_F(SceneWalkTest, QuadsJoinAnEarlierBatchOnlyWhenNothingLiesBetween) {
  AddMainCamera();
  AddSprite(PlainTexture(kRed), 0);
  AddSprite(PlainTexture(kGreen, {500, 500}), 1);
  Node* last = AddSprite(PlainTexture(kBlue), 2)->node();
  EXPECT_THAT(Middle(), IsRgb(kBlue));
  // Green reaches 2.5 units from the centre. Five units up, blue no longer overlaps it and can
  // join red's batch, although red is drawn before green.
  last->SetPosition({0, 5, 0});
  EXPECT_EQ(List().Batches().size(), 2u);
}

TEST_F(SceneWalkTest, OnlyAnOpaqueBackdropHidesWhatIsUnderIt) {
  Node* canvas = AddCanvas()->node();
  AddBox(canvas, kRed, {720, 1280});
  Image* cover = AddBox(canvas, kWhite, {720, 1280});
  // Pixels hold colour already multiplied by alpha: the 128 of blue is added as it is to the 127
  // of red that shines through, which gives 0x7f0080.
  cover->sprite = std::make_shared<Texture>("glass", Bitmap({720, 1280}, {0, 0, 128, 128}));
  EXPECT_THAT(Middle(), IsRgb(0x7f0080));
  cover->sprite = PlainTexture(kBlue, {720, 1280});
  EXPECT_THAT(Middle(), IsRgb(kBlue));
  cover->color.a = 0.5f;
  EXPECT_THAT(Middle(), IsRgb(0x7f0080));

  cover->color.a = 1;
  cover->node()->SetSize({1300, 1300});
  cover->node()->SetLocalEuler({0, 0, 45});
  // Turned by 45 degrees, the square covers the points whose |x| + |y| from the centre is at most
  // 919. The screen's corner has 360 + 640 = 1000, so red must show there even though the square's
  // bounding box contains the whole screen.
  cover->sprite = PlainTexture(kBlue, {500, 500});
  EXPECT_THAT(Screenshot().At(0, 0), IsRgb(kRed));
}

TEST_F(SceneWalkTest, RedrawingJustTheDifferenceGivesTheWholeNewPicture) {
  AddMainCamera();
  SpriteRenderer* sprite = AddSprite(PlainTexture(kRed));
  AddSprite(PlainTexture(kGreen))->node()->SetPosition({0.5f, 0.5f, 0});
  AddSprite(PlainTexture(kGreen))->node()->SetPosition({3, -5, 0});
  const std::function<void()> changes[] = {
      [&] { sprite->color.r = 0.5f; },
      [&] {
        sprite->node()->SetPosition({-0.333f, 0.107f, 0});
      },
      [&] {  // lands in the very slot of the old picture
        // Letting go of the red picture before making the blue one frees its slot. The quads can
        // then be alike in both lists, and the difference must still be found.
        sprite->sprite = nullptr;
        sprite->sprite = PlainTexture(kBlue);
      },
      [&] {
        sprite->node()->SetLocalEuler({0, 0, 20});
      },
      [&] { AddSprite(PlainTexture(kWhite), -2); },
      [&] { sprite->node()->Destroy(); },
  };
  const auto kept = CaptureScreen();
  // The changes build on each other, in the scene and in `kept` alike. The one that destroys the
  // sprite has to stay last, because the others use it.
  for (const auto& change : changes) {
    const DrawList before = List();
    RunFrames();
    EXPECT_FALSE(List().DifferenceFrom(before));
    change();
    const Rect difference = List().DifferenceFrom(before).value();
    EXPECT_LT(difference.Size().y, 0.4f);
    Service<Renderer>().Draw(List(), *kept, difference);
    EXPECT_TRUE(kept->ReadPixels() == Screenshot()) << "change " << &change - changes;
  }
}

TEST_F(SceneWalkTest, CopyingTheSteadyQuadsGivesTheWholeNewPicture) {
  AddMainCamera();
  SpriteRenderer* under = AddSprite(PlainTexture(kRed));
  AddSprite(PlainTexture(kGreen))->node()->SetPosition({0.5f, 0.5f, 0});
  SpriteRenderer* shade = AddSprite(nullptr, 1);  // a rectangle of its colour
  shade->size = {20, 20};
  shade->color = {0, 0, 0, 0.5f};
  SpriteRenderer* over = AddSprite(PlainTexture(kBlue), 2);
  over->node()->SetPosition({1, 1, 0});
  EXPECT_THAT(Middle(), IsRgb(0x7f0000));

  // Whether each change is drawn on the whole screen, as a fade is, or only where it differs.
  const std::pair<bool, std::function<void()>> changes[] = {
      {true, [&] { shade->color.a = 0.25f; }},  // makes the layer of the two below
      {true, [&] { shade->color.a = 0.75f; }},
      {false, [&] { over->node()->SetPosition({-1, -1, 0}); }},
      {true, [&] { under->color.g = 0.5f; }},
      {false, [&] { under->node()->SetPosition({0.2f, 0, 0}); }},
      {true, [&] { shade->color.a = 0; }},
  };
  const auto kept = CaptureScreen();
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    const DrawList before = List();
    changes[i].second();
    const Rect part = changes[i].first ? kWholeScreen : List().DifferenceFrom(before).value();
    // SharedStart compares the beginnings of the two lists, so that Draw can copy what lies under
    // the first changed quad.
    Service<Renderer>().Draw(List(), *kept, part, List().SharedStart(before));
    EXPECT_TRUE(kept->ReadPixels() == Screenshot()) << "change " << i;
  }
}

TEST_F(SceneWalkTest, ATurnedPictureHasASmoothOutline) {
  AddMainCamera();
  AddSprite(PlainTexture(kWhite))->node()->SetLocalEuler({0, 0, 10});
  const Bitmap screen = Screenshot();
  // The top edge crosses 14 rows in 80 columns; a stair would leave every pixel black or white.
  int greys = 0;
  for (int y = 570; y < 640; ++y) {
    // Counts values other than 0 and 255, roughly one blended pixel for each of the 80 columns.
    for (int x = 320; x < 400; ++x) greys += screen.At(x, y).r % 255 != 0;
  }
  EXPECT_NEAR(greys, 80, 10);
}

TEST_F(SceneWalkTest, ADebugLineShowsForOneFrame) {
  AddMainCamera();
  DrawDebugLine({-1, 0, 0}, {1, 0, 0}, Color::Rgb(kRed));
  EXPECT_THAT(Middle(), IsRgb(kRed));
  RunFrames();
  EXPECT_THAT(Middle(), IsRgb(kBlack));
}

}  // namespace
}  // namespace vorqa::test
