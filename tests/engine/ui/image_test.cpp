/*
 * Checks the rectangles and texture coordinates that an Image paints for its fit, fill and slice
 * settings. The picture is twice as wide as high, and the node's pivot makes its local coordinates
 * start at 0.
 */
#include "engine/ui/image.h"

#include "canvas_test.h"

namespace vorqa::test {
namespace {

class ImageTest : public CanvasTest {
 protected:
  ImageTest() { image->sprite = std::make_shared<Sprite>("40x20", Bitmap({80, 40}), 2); }

  Image* image = Make(R"({"size": [200, 200], "pivot": "bottom-left", "Image": {}})")->Get<Image>();
};

TEST_F(ImageTest, FitAndFillCutThePictureInsteadOfSqueezingIt) {
  using enum Image::Edge;
  // Contain paints 200 by 100, centred from y 50 to 150. Cover needs a width of 400, so the middle
  // half of the picture shows, from u 0.25 to 0.75.
  const struct {
    Fit fit;
    float fill;
    Image::Edge from;
    Rect rect, uv;
  } cases[] = {
      {Fit::Contain, 1, Left, {{0, 50}, {200, 150}}, {{0, 0}, {1, 1}}},
      {Fit::Cover, 1, Left, {{0, 0}, {200, 200}}, {{0.25f, 0}, {0.75f, 1}}},
      {Fit::Stretch, 0.25f, Left, {{0, 0}, {50, 200}}, {{0, 0}, {0.25f, 1}}},
      {Fit::Contain, 0.5f, Top, {{0, 100}, {200, 150}}, {{0, 0.5f}, {1, 1}}},
  };
  for (const auto& [fit, fill, from, rect, uv] : cases) {
    std::tie(image->fit, image->fill, image->fillFrom) = std::tie(fit, fill, from);
    const RecordingPainter painter(image);
    ASSERT_EQ(painter.quads.size(), 1u);
    EXPECT_EQ(painter.quads[0].rect, rect);
    EXPECT_EQ(painter.quads[0].uv, uv);
  }
  image->fill = 0;
  EXPECT_TRUE(RecordingPainter(image).quads.empty());
}

TEST_F(ImageTest, SliceBordersKeepTheirSizeUntilThereIsNoRoom) {
  image->slice = {10, 4, 20, 5};
  const RecordingPainter roomy(image);
  ASSERT_EQ(roomy.quads.size(), 9u);
  // Quad 4 is the centre. The borders run left, top, right, bottom, so x goes from 10 to 200 - 20
  // and y from 5 to 200 - 4.
  EXPECT_EQ(roomy.quads[4].rect, (Rect{{10, 5}, {180, 196}}));
  EXPECT_EQ(roomy.quads[4].uv, (Rect{{0.25f, 0.25f}, {0.5f, 0.8f}}));

  image->node()->SetSize({15, 200});
  const RecordingPainter narrow(image);
  // The side borders need 30 and have 15, so they are halved. The bottom one shrinks by the same
  // factor although the height has room.
  EXPECT_EQ(narrow.quads[0].rect, (Rect{{0, 0}, {5, 2.5f}}));
  EXPECT_EQ(narrow.Bounds(), image->node()->LocalRect());
}

}  // namespace
}  // namespace vorqa::test
