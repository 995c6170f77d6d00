/*
 * Draws small scenes with image steps, materials and particles and checks the pixels or batches
 * that come out. Snapshot runs as its camera draws and leaves a blurred texture behind, which the
 * first test puts back on the screen to read it. The other tests cover a shader that does not
 * compile and particles in a burst and in a stream.
 */
#include "engine/assets/bundle.h"
#include "engine/draw/draw_test.h"
#include "engine/draw/effects/image_step.h"
#include "engine/draw/effects/material.h"
#include "engine/draw/effects/particle_system.h"
#include "engine/draw/list/scene_walk.h"
#include "support/shipped_content.h"

namespace vorqa::test {
namespace {

using EffectsTest = DrawTest;

/// Blurs its camera's picture once.
class Snapshot final : public ImageStep {
 public:
  std::shared_ptr<RenderTexture> blurred;

 private:
  void OnRenderImage(const RenderTexture& source) override {
    Material material(FindShader("Unlit/UIBlur"));
    material.SetFloat("_DownSampleValue", 1.5f);
    // The first pass halves the size, and the two after it keep that size. Each source lives until
    // its Apply returns, as blurred is assigned only then.
    blurred = material.Apply(source, 0, source.PixelSize() / 2);
    for (const int pass : {1, 2}) blurred = material.Apply(*blurred, pass, blurred->PixelSize());
    SetEnabled(false);
  }
};

TEST_F(EffectsTest, AnImageStepBlursItsOwnCamerasPictureOffScreen) {
  const auto shaders = OpenShippedBundle("shader.ab");
  const Canvas* background = AddCanvas(-1);
  AddBox(background->node(), kRed, {360, 640}, {-180, 320});
  Node* front = AddCanvas(1)->node();
  // Covers the whole screen, so blue in the snapshot would mean that it took more than its own
  // camera's picture.
  AddBox(front, kBlue, {720, 1280});
  const Snapshot* snapshot = background->camera->node()->Add<Snapshot>();
  RunFrames();
  ASSERT_NE(snapshot->blurred, nullptr);

  AddBox(front, kWhite, {720, 1280})->sprite = snapshot->blurred;
  const Bitmap screen = Screenshot();
  EXPECT_THAT(screen.At(0, 0), IsRgb(kRed));
  EXPECT_THAT(screen.At(100, 1000), IsRgb(kBlack));
  // Each point lies 4 pixels outside the red quarter, whose edges are at x 360 and y 640. Without
  // a blur they would be black, outside the tolerance of 40 around 0x40.
  for (const IVec2 nearEdge : {IVec2(364, 300), IVec2(100, 644)}) {
    EXPECT_THAT(screen.At(nearEdge.x, nearEdge.y), IsRgb(0x400000, 40));
  }
}

TEST_F(EffectsTest, AWrongShaderThrowsAndDrawingGoesOn) {
  AddMainCamera();
  AddSprite(PlainTexture(kGreen));
  // Building the shader and material does not throw; the error comes when Apply first needs the
  // program.
  const Material material(std::make_shared<Shader>("wrong", "void main() { result = unknown; }"));
  EXPECT_THAT(
      [&] {
        material.Apply(*CaptureScreen(), 0, {8, 8});
      },
      ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("unknown")));
  EXPECT_THAT(Middle(), IsRgb(kGreen));
}

TEST_F(EffectsTest, ABurstFliesAndEndsWhileAStreamGoesOn) {
  AddMainCamera();
  ParticleSystem* particles = Node::Create()->Add<ParticleSystem>();
  // Equal ends of the ranges send the particles straight up at one speed. After half a second they
  // are 2 units up, which is 200 pixels above the middle.
  particles->direction = {90, 90};
  particles->speed = {4, 4};
  RunSeconds(0.5);
  EXPECT_THAT(Screenshot().At(360, 440), IsRgb(kWhite));
  EXPECT_THAT(Middle(), IsRgb(kBlack));
  RunSeconds(0.6);
  EXPECT_TRUE(VisibleGraphics().empty());

  particles->loop = true;
  particles->Play();
  RunSeconds(5);
  DrawList list;
  BuildDrawList(list, {720, 1280});
  // Four vertices make one particle, and a steady stream keeps about count of them alive, give or
  // take one at the moment of drawing.
  EXPECT_NEAR(list.Batches()[0].vertices.size() / 4, particles->count, 1);
}

}  // namespace
}  // namespace vorqa::test
