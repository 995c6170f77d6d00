/*
 * Checks a Texture from its encoded bytes to the pixels on the screen, and how long its decoded
 * form and video memory last. Small pictures share pages that the Atlas hands out, while large
 * ones take a sheet of their own, so many tests run with both sizes. Building a draw list marks
 * what is in view and also serves as the passing of time, while Prepare or a Screenshot does the
 * loading. Preload moves decoding to another thread, and tests that depend on its end wait until
 * VideoMemory reports that nothing is preloading.
 */
#include <atomic>
#include <thread>

#include "engine/draw/draw_test.h"
#include "engine/draw/gl/renderer.h"
#include "engine/draw/gl/video_memory.h"
#include "engine/draw/list/atlas.h"
#include "engine/draw/list/scene_walk.h"
#include "pack/lib/jpeg_writer.h"

namespace vorqa::test {
namespace {

using TextureTest = DrawTest;

/// Red above blue, with a green column at the left.
Bitmap Flag(IVec2 size) {
  Bitmap flag(size, {0, 0, 255, 255});
  for (int y = 0; y < size.y; ++y) {
    if (y < size.y / 2) std::fill_n(flag.Row(y), size.x, Pixel(255, 0, 0, 255));
    // Comes after the red, which would otherwise cover it in the upper half. At 40 by 30, green
    // takes columns 0 to 9 and red rows 0 to 14 of the rest.
    std::fill_n(flag.Row(y), size.x / 4, Pixel(0, 255, 0, 255));
  }
  return flag;
}

TEST_F(TextureTest, PngKeepsItsPixelsAndReportsItsNominalSize) {
  Bitmap pixels = Flag({40, 30});
  // A half transparent pixel, its colours already multiplied by alpha and so none above 128, has
  // to come back exactly.
  pixels.Row(3)[5] = {64, 32, 0, 128};
  const Texture texture("flag", pixels.EncodePng(), 2);
  // The 2 given to the constructor divides the nominal size, 40 by 30 becoming 20 by 15, and
  // leaves the pixels alone.
  EXPECT_EQ(texture.Size(), Vec2(20, 15));
  EXPECT_TRUE(texture.ReadPixels() == pixels);
}

TEST_F(TextureTest, DamagedFilesAreRefusedOrDrawNothing) {
  const std::string png = Flag({64, 64}).EncodePng();
  std::string huge = png;
  // A PNG keeps its width as a big-endian number in bytes 16 to 19, so this turns 64 into
  // 0x7f0040, or 8,323,136 columns, with no data to fill them.
  huge[17] = 0x7f;
  const std::string files[] = {
      "", "<html>", png.substr(0, 20), png.substr(0, 60), huge, "\xff\xd8\xff\xe0\xff\xff padding"};
  AddMainCamera();
  for (const std::string& file : files) {
    EXPECT_FALSE(Bitmap::Decode(file));
    AddSprite(std::make_shared<Texture>("broken.png", file));
  }
  EXPECT_THAT(Middle(), IsRgb(kBlack));
  EXPECT_TRUE(log.Contains("broken.png"));
  // The undamaged file still decodes, so the refusals above come from the damage.
  EXPECT_TRUE(Bitmap::Decode(png));
}

// So that the renderer can stop at a backdrop in the very frame that it is first drawn, while its
// pixels are still being decoded.
TEST_F(TextureTest, ALargePictureWithoutAlphaIsOpaqueBeforeItIsDecoded) {
  const Bitmap flag = Flag({720, 1280});
  Atlas& atlas = Service<Atlas>();
  for (const std::string& file : {pack::EncodeJpeg(flag), flag.EncodePng()}) {
    const auto picture = std::make_shared<Texture>("backdrop", file);
    picture->Preload();
    EXPECT_TRUE(atlas.Reserve(*picture).sheet->opaque);
  }
  // Pixels with alpha tell only once they are decoded.
  Bitmap translucent = flag;
  // One pixel just short of full alpha is enough to keep the whole sheet from counting as opaque.
  translucent.Row(0)[0].a = 254;
  const auto drawn = std::make_shared<Texture>("drawn", flag);
  const auto glass = std::make_shared<Texture>("glass", translucent.EncodePng());
  for (const auto& picture : {drawn, glass}) EXPECT_FALSE(atlas.Reserve(*picture).sheet->opaque);
  AddMainCamera();
  AddSprite(drawn);
  AddSprite(glass);
  Screenshot();
  EXPECT_TRUE(atlas.Reserve(*drawn).sheet->opaque);
  EXPECT_FALSE(atlas.Reserve(*glass).sheet->opaque);
}

TEST_F(TextureTest, SmallAndLargePicturesStandUpright) {
  AddMainCamera();
  SpriteRenderer* sprite = AddSprite(nullptr);
  sprite->size = {2, 2};
  for (const int side : {64, 701}) {
    sprite->sprite = std::make_shared<Texture>("flag", Flag(IVec2(side)));
    const Bitmap screen = Screenshot();
    // Two units are 200 pixels, so the flag spans columns 260 to 459 and rows 540 to 739, with
    // green up to column 309.
    EXPECT_THAT(screen.At(400, 580), IsRgb(kRed)) << side;
    EXPECT_THAT(screen.At(400, 700), IsRgb(kBlue)) << side;
    EXPECT_THAT(screen.At(270, 700), IsRgb(kGreen)) << side;
  }
}

TEST_F(TextureTest, NeitherNeighboursNorTransparentPixelsTintAnEdge) {
  AddMainCamera();
  AddBox(AddCanvas(-1)->node(), kWhite, {720, 1280});
  // Black neighbours on the page, around a white picture with a hole.
  const auto addNeighbours = [] {
    // These are drawn up in a corner, outside the pixels examined below. What matters is their
    // place on the page: some are added before the white picture and some after it, so that black
    // can lie on either side.
    for (int i = 0; i < 4; ++i)
      AddSprite(PlainTexture(kBlack, {37, 37}))->node()->SetPosition({3, 6, 0});
  };
  addNeighbours();
  Bitmap holed(IVec2(37), Pixel(255));
  for (int y = 10; y < 20; ++y) std::fill_n(holed.Row(y) + 10, 10, Pixel(0));
  Node* picture = AddSprite(std::make_shared<Texture>("holed", holed.EncodePng()))->node();
  addNeighbours();

  picture->SetLocalEuler({0, 0, 17});
  // The picture is drawn from 111 pixels wide down to about 6. Filtering that reached a neighbour,
  // or took the black of the hole without its zero alpha, would darken a pixel here.
  for (const float scale : {3.f, 1.f, 0.4f, 0.15f}) {
    picture->SetLocalScale(Vec3(scale));
    const Bitmap screen = Screenshot();
    int darkest = 255;
    for (int y = 540; y < 740; ++y) {
      for (int x = 260; x < 460; ++x) darkest = std::min<int>(darkest, screen.At(x, y).r);
    }
    EXPECT_GE(darkest, 253) << scale;
  }
}

TEST_F(TextureTest, AShrunkPatternAveragesInsteadOfShimmering) {
  Bitmap stripes(IVec2(200), {0, 0, 0, 255});
  for (int y = 0; y < 200; y += 2) std::fill_n(stripes.Row(y), 200, Pixel(255));
  AddMainCamera();
  // 200 rows shrink to 61 pixels, so a pixel covers about 3.3 stripes. Picking single rows would
  // give black or white, while averaging gives the middle grey.
  AddSprite(std::make_shared<Texture>("stripes", stripes))->size = Vec2(0.61f);
  const Bitmap screen = Screenshot();
  for (int y = 620; y < 660; ++y) ASSERT_THAT(screen.At(360, y), IsRgb(0x808080)) << y;
}

/// Colours that change slowly across the picture, so that any way of shrinking it gives alike.
std::string SmoothJpeg(IVec2 size) {
  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      picture.Row(y)[x] = Pixel(x * 255 / size.x, y * 255 / size.y, 255 - x * 255 / size.x, 255);
  }
  return pack::EncodeJpeg(picture);
}

// A file from outside holds what its layout shows of it, at the size shown, and looks the same as
// with all its pixels.
TEST_F(TextureTest, APictureFromOutsideHoldsWhatItShowsAtTheSizeShown) {
  const std::string file = SmoothJpeg({1600, 800});
  const auto outside = std::make_shared<Texture>("outside", file, 1, Texture::Holds::WhatIsShown);
  const auto own = std::make_shared<Texture>("own", file);
  Node* canvas = AddCanvas()->node();
  std::vector<RawImage*> images;
  for (const auto& [picture, x] : {std::pair(outside, -180.f), std::pair(own, 180.f)}) {
    RawImage* image = Node::Create("image", canvas)->Add<RawImage>();
    image->texture = picture;
    image->fit = Fit::Cover;
    image->node()->SetAnchoredPosition({x, 0});
    images.push_back(image);
  }
  for (const float side : {200.f, 360.f, 300.f}) {
    for (RawImage* image : images) image->node()->SetSize(Vec2(side));
    const Bitmap screen = Screenshot();
    // Stays 4 pixels inside the edge. The two images are centred at columns 180 and 540, hence the
    // 360 between the points compared.
    const int half = static_cast<int>(side) / 2 - 4, centre = 180;
    for (int y = 640 - half; y < 640 + half; y += 7) {
      for (int x = centre - half; x < centre + half; x += 7) {
        const Pixel alike = screen.At(x + 360, y);
        ASSERT_THAT(screen.At(x, y), IsRgb(alike.r << 16 | alike.g << 8 | alike.b, 3)) << side;
      }
    }
  }
  // A part is kept as large as it has been shown.
  EXPECT_EQ(outside->held(), (Texture::Held{{{0.25f, 0}, {0.75f, 1}}, {360, 360}}));
  EXPECT_EQ(outside->PixelSize(), IVec2(1600, 800));
  EXPECT_EQ(own->held().size, IVec2(1600, 800));

  // A sprite holds what its camera shows.
  AddMainCamera();
  const auto sprite = std::make_shared<Texture>("sprite", file, 1, Texture::Holds::WhatIsShown);
  AddSprite(sprite)->node()->SetLocalScale({0.25f, 0.5f, 1});
  Screenshot();
  // 1600 * 0.25 and 800 * 0.5 both come to 400 pixels on the screen. The nominal size stays that
  // of the file, so layout does not depend on what is held.
  EXPECT_EQ(sprite->held().size, IVec2(400, 400));
  EXPECT_EQ(sprite->Size(), Vec2(1600, 800));
}

TEST_F(TextureTest, VideoMemoryGoesWithThePicture) {
  AddMainCamera();
  // Keeps a small picture in use throughout, so the shared page exists in both counts.
  AddSprite(PlainTexture(kRed, {8, 8}), -1);
  SpriteRenderer* sprite = AddSprite(PlainTexture(kGreen, {600, 600}));
  Screenshot();
  const std::size_t withLargePicture = Service<VideoMemory>().SheetCount();

  // Together these are several pages.
  for (int i = 0; i < 120; ++i) {
    // Replacing the sprite's picture drops its sole owner, so each slot can serve again.
    sprite->sprite = PlainTexture(i, {250 + i, 380 - i});
    Service<Atlas>().Place(*sprite->sprite);
  }
  EXPECT_THAT(Middle(), IsRgb(119, 0));
  // One sheet fewer means that the green picture's own sheet is gone and that the 120 small ones
  // needed no further page.
  EXPECT_EQ(Service<VideoMemory>().SheetCount(), withLargePicture - 1);
}

TEST_F(TextureTest, AFullPageDropsWhatIsOffTheScreenAndLoadsItAgainWhenWanted) {
  AddMainCamera();
  AddSprite(PlainTexture(kBlack, {8, 8}), -1);
  SpriteRenderer* sprite = AddSprite(nullptr);
  std::vector<std::shared_ptr<Texture>> kept;  // several pages' worth
  DrawList list;
  for (int i = 0; i < 120; ++i) {
    // `kept` holds on to each picture, so room on the page can come only from dropping pixels of
    // pictures that are still alive.
    sprite->sprite = kept.emplace_back(PlainTexture(i, {250 + i, 380 - i}));
    BuildDrawList(list, ScreenSize());
    ASSERT_EQ(list.Batches().size(), 1) << i;
    Service<Renderer>().Prepare(list);
  }
  sprite->sprite = kept[40];
  EXPECT_THAT(Middle(), IsRgb(40, 0));
}

TEST_F(TextureTest, ALargePictureThatIsLongUnusedGivesBackItsMemoryButASnapshotStays) {
  AddMainCamera();
  SpriteRenderer* sprite = AddSprite(PlainTexture(kGreen, {600, 600}));
  const std::shared_ptr<Texture> snapshot = CaptureScreen();
  // The picture stays alive in this variable, so its memory has to go through disuse and not
  // through destruction.
  const auto picture = std::exchange(sprite->sprite, nullptr);
  DrawList list;
  // Nothing is drawn here: building lists is enough to make the picture count as long unused, and
  // Prepare then gives the memory back.
  for (int i = 0; i < 1000; ++i) BuildDrawList(list, ScreenSize());
  Service<Renderer>().Prepare(list);
  EXPECT_EQ(Service<VideoMemory>().SheetCount(), 1);
  for (const auto& shown : {picture, snapshot}) {
    sprite->sprite = shown;
    EXPECT_THAT(Middle(), IsRgb(kGreen));
  }
}

TEST_F(TextureTest, APreloadedPictureMayBeDrawnOrDroppedAtAnyMoment) {
  AddMainCamera();
  SpriteRenderer* sprite = AddSprite(nullptr);
  Screenshot();
  for (int i = 1; i <= 12; ++i) {
    const IVec2 size(i % 2 ? 600 : 100);
    // The temporary picture dies at the end of this statement, possibly while another thread is
    // still decoding it.
    PlainTexture(kRed, size)->Preload();
    sprite->sprite = PlainTexture(i, size);
    // The first six rounds draw at whatever stage the preloading has reached, the last six after
    // it has ended.
    sprite->sprite->Preload();
    while (i > 6 && Service<VideoMemory>().IsPreloading()) std::this_thread::yield();
    EXPECT_THAT(Middle(), IsRgb(i, 0));
  }
}

// Whether a picture covers the screen is known only once it is decoded, by another thread.
TEST_F(TextureTest, APreloadedBackdropMayBeDrawnWhileItIsDecoded) {
  Node* canvas = AddCanvas()->node();
  AddBox(canvas, kRed, {720, 1280});
  Image* backdrop = AddBox(canvas, kWhite, {720, 1280});
  Screenshot();
  for (int round = 0; round < 3; ++round) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (unsigned i = 1; i <= 6; ++i) {
      // 0x2a times at most 6 is 0xfc, so no channel carries into the next and each picture is a
      // distinct grey.
      pictures.push_back(PlainTexture(0x2a2a2a * i, {720, 1280}));
      pictures.back()->Preload();
    }
    // Starts with the picture that was queued last, the one least likely to be decoded yet.
    for (unsigned i = 6; i >= 1; --i) {
      backdrop->sprite = pictures[i - 1];
      EXPECT_THAT(Middle(), IsRgb(0x2a2a2a * i)) << i;
    }
  }
}

/// Counts its decodings, which may happen on any thread.
class CountedTexture final : public Texture {
 public:
  using Texture::Texture;
  Bitmap ReadPixels() const override {
    ++decodings;
    return Texture::ReadPixels();
  }
  // Mutable because ReadPixels, which counts, is const.
  mutable std::atomic<int> decodings = 0;
};

void AwaitPreloading() {
  while (Service<VideoMemory>().IsPreloading()) std::this_thread::yield();
}

TEST_F(TextureTest, APreloadedPictureLooksAsOneLoadedWhenDrawnAndIsDecodedOnce) {
  AddMainCamera();
  SpriteRenderer* sprite = AddSprite(nullptr);
  Screenshot();
  for (const int side : {64, 701}) {
    const std::string file = Flag(IVec2(side)).EncodePng();
    sprite->sprite = std::make_shared<Texture>("on demand", file);
    const Bitmap onDemand = Screenshot();

    const auto preloaded = std::make_shared<CountedTexture>("preloaded", file);
    preloaded->Preload();
    AwaitPreloading();
    EXPECT_EQ(preloaded->decodings, 1) << side;
    sprite->sprite = preloaded;
    EXPECT_TRUE(Screenshot() == onDemand) << side;
    preloaded->Preload();
    Screenshot();
    EXPECT_EQ(preloaded->decodings, 1) << side;
  }
}

TEST_F(TextureTest, AFullPageFirstGivesUpWhatHasLongBeenUnseen) {
  AddMainCamera();
  // Padded, 25 of these fill the page: ten shown long ago, ten shown lately, five preloaded.
  struct Group {
    Node* node = Node::Create("group");
    std::vector<std::shared_ptr<CountedTexture>> pictures;
  };
  Group longAgo, lately, preloaded, newcomer;
  for (auto [group, count] :
       {std::pair{&longAgo, 10}, {&lately, 10}, {&preloaded, 5}, {&newcomer, 1}}) {
    for (int i = 0; i < count; ++i) {
      group->pictures.push_back(
          std::make_shared<CountedTexture>("square", Bitmap(IVec2(400), Pixel(255))));
      AddSprite(group->pictures.back(), 0, group->node);
    }
    group->node->SetActive(false);
  }
  // Makes exactly one group visible and draws it, which loads whatever it lacks.
  const auto show = [&](Group& shown) {
    for (Group* group : {&longAgo, &lately, &preloaded, &newcomer})
      group->node->SetActive(group == &shown);
    Screenshot();
  };
  const auto decodings = [](const Group& group) {
    std::vector<int> counts;
    for (const auto& picture : group.pictures) counts.push_back(picture->decodings);
    return counts;
  };

  show(longAgo);
  // Hidden for the 400 lists that follow, so that these ten age while nothing else has been seen
  // yet.
  longAgo.node->SetActive(false);
  DrawList list;
  for (int i = 0; i < 400; ++i) BuildDrawList(list, ScreenSize());
  show(lately);
  for (const auto& picture : preloaded.pictures) picture->Preload();
  AwaitPreloading();
  // The 26th picture finds the page full. Room has to come from `longAgo`, since the other two
  // groups must show again below without a second decoding.
  show(newcomer);
  show(lately);
  show(preloaded);
  EXPECT_THAT(decodings(lately), testing::Each(1));
  EXPECT_THAT(decodings(preloaded), testing::Each(1));
  show(longAgo);
  EXPECT_THAT(decodings(longAgo), testing::Each(2));
}

TEST_F(TextureTest, APictureOutlivesItsRuntime) {
  const auto picture = PlainTexture(kGreen);
  for (int run = 0; run < 2; ++run) {
    // The new runtime starts without the old one's video memory, so the picture has to load again
    // from what it holds itself.
    Restart();
    AddMainCamera();
    AddSprite(picture);
    EXPECT_THAT(Middle(), IsRgb(kGreen));
  }
}

}  // namespace
}  // namespace vorqa::test
