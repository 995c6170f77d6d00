/*
 * Checks how pictures and bundles are downloaded, cached on disk and shared in memory, with a
 * loopback server as the web. A test runs a load to its end through Finish, and Picture or
 * BundleAt hands back what the callback received, or null when it was not called. Restart plays
 * the part of a new launch: it empties the memory but leaves the disk, so the server's count of
 * requests tells whether the cache was used. The last test turns to the feedback mail's link and
 * its escaping.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "pack/lib/jpeg_writer.h"
#include "services/images/load_image_helper.h"
#include "services/platform/game_util.h"
#include "shell/events/theme_events.h"
#include "shell/models/hall_model.h"
#include "shell/storage/config_utillity.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"
#include "support/pictures.h"
#include "support/png_bytes.h"

namespace vorqa::test {
namespace {

using namespace services;
using namespace std::string_literals;
using shell::ResDownloadEndEvent;
using testing::ElementsAre;
using testing::HasSubstr;

class ImageCache : public GameTest {
 protected:
  ImageCache() {
    // Needed to open the shipped bundles. A restart loses it, so a test that reads bundles
    // afterwards sets it again.
    SetBundleKey(BuildBundleKey());
    server.Serve("/picture", png);
  }

  static LoadImageMgr& Cache() { return LoadImageMgr::Instance(); }
  static LoadImageHelper* NewHelper() { return Node::Create()->Add<LoadImageHelper>(); }
  static std::string Shipped(const char* name) {
    return AssetBundleUtility::GetStreamingAssetsFilePath(name);
  }

  // Runs the load on a helper of its own and lets frames pass until it stops. A load that never
  // ends fails the expectation.
  void Finish(Routine load) {
    const RoutineHandle routine = NewHelper()->StartRoutine(std::move(load));
    EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
  }
  std::shared_ptr<Texture> Picture(const std::string& address) {
    // Stays null if the load ends without calling back, which is how a failure shows.
    std::shared_ptr<Texture> picture;
    Finish(Cache().LoadImage(address, [&](auto loaded) { picture = loaded; }));
    return picture;
  }
  std::shared_ptr<Bundle> BundleAt(const std::string& address) {
    std::shared_ptr<Bundle> bundle;
    const auto keep = [&](auto loaded) { bundle = loaded; };
    // A web address goes through the download and its cache, any other is read as a local file.
    Finish(IsWebUrl(address) ? Cache().LoadBundle(address, keep)
                             : Cache().LoadBundleLocal(address, keep));
    return bundle;
  }

  // Declared before url, whose initializer asks it for the address. The constructor's body runs
  // after all three members are set, so it can serve png.
  LoopbackServer server;
  const std::string png = Bitmap({3, 2}, {255, 0, 0, 255}).EncodePng();
  const std::string url = server.Url("/picture");
};

TEST_F(ImageCache, PictureIsFetchedOncePerInstall) {
  std::vector<std::string> notes;
  RegisterEvent<ResDownloadEndEvent>(NewHelper(), [&](auto& end) { notes.push_back(end.url); });
  // The second caller comes while the first one's download is running and must join it, not start
  // another.
  for (const char* caller : {"first", "second"}) {
    ResLoad::Instance().LoadLocalSprite(url, [&, caller](auto) { notes.push_back(caller); });
  }
  ASSERT_TRUE(RunUntil([&] { return !Cache().CheckIsDownloading(url); }));
  // Callers are answered in the order they asked, and the end is announced once, after them.
  EXPECT_THAT(notes, ElementsAre("first", "second", url));
  EXPECT_EQ(ReadFile(options.dataDir / "Local/Images" / (GameUtil::MD5Encrypt(url) + ".png")), png);

  Restart();
  const auto picture = Picture(url);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), Vec2(3, 2));
  RawImage* shown = Node::Create()->Add<RawImage>();
  NewHelper()->LoadImageAction(shown, url);
  // No frame has run since LoadImageAction, so a picture already in memory is set within the call,
  // and it is the same texture.
  EXPECT_EQ(shown->texture, picture);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ImageCache, DownloadOutlivesItsCaller) {
  // The reply stops partway until Release, which leaves time to destroy the caller in the middle
  // of the download.
  server.Answer("/picture", {.body = png, .delivery = ServedReply::Delivery::Held});
  EventRecorder<ResDownloadEndEvent> ends;
  float progress = 0;
  LoadImageHelper* caller = NewHelper();
  // The caller is gone by the time the picture is complete, so its callback must not run, nor
  // background 12 be chosen.
  caller->LoadImage(
      url, 12, [&](float value, int) { progress = value; }, [] { FAIL(); });
  ASSERT_TRUE(RunUntil([&] { return progress > 0.4f; }));
  caller->node()->Destroy();

  server.Release();
  ASSERT_TRUE(RunUntil([&] { return !Cache().CheckIsDownloading(url); }));
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_TRUE(exists(LoadImageMgr::CachedPictureFile(url)));
  EXPECT_NE(GetModel<shell::HallModel>()->NowMainBgId, 12);
}

// A large file is not held in memory, but read again from the cache whenever it is decoded, after
// a download and after a restart alike. A small one is held.
TEST_F(ImageCache, ALargePictureIsReadFromTheCacheWhenItIsDecoded) {
  const Bitmap large = Noise({800, 600}, 1), other = Noise({800, 600}, 2);
  server.Serve("/large", large.EncodePng());
  const std::string address = server.Url("/large");
  const std::filesystem::path file = LoadImageMgr::CachedPictureFile(address);
  for (const bool isRestarted : {false, true}) {
    if (isRestarted) {
      // The first pass left the other picture in the file; the large one is put back for the new
      // launch to find.
      ReplaceFile(file, large.EncodePng());
      Restart();
    }
    const auto picture = Picture(address);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->ReadPixels() == large);
    // The texture is not told of the change. It gives the new pixels because it reads the file
    // anew.
    ReplaceFile(file, other.EncodePng());
    EXPECT_TRUE(picture->ReadPixels() == other) << isRestarted;
  }
  EXPECT_EQ(server.Requests("/large").size(), 1u);

  const auto small = Picture(url);
  ReplaceFile(LoadImageMgr::CachedPictureFile(url), other.EncodePng());
  // The file now holds an 800x600 picture, so a size of 3x2 proves that the pixels came from
  // memory.
  EXPECT_EQ(small->ReadPixels().size(), IVec2(3, 2));
}

TEST_F(ImageCache, FailedOrUndecodableDownloadIsNeitherKeptNorAnnounced) {
  server.Serve("/page", "<html>");
  server.Serve("/cut", png.substr(0, png.size() / 2));
  EventRecorder<ResDownloadEndEvent> ends;
  // An address that is not served, a reply that is no picture, and a PNG cut in half. Each is
  // tried as a picture and as a bundle.
  for (const char* path : {"/missing", "/page", "/cut"}) {
    const std::string address = server.Url(path);
    EXPECT_FALSE(Picture(address)) << path;
    EXPECT_FALSE(BundleAt(address)) << path;
    EXPECT_FALSE(Cache().CheckIsDownloading(address));
  }
  EXPECT_FALSE(Picture(""));
  EXPECT_TRUE(ends.empty());
  // Not even the folder is made when nothing is worth keeping.
  EXPECT_FALSE(exists(options.dataDir / "Local/Images"));
}

/// A red 3x2 PNG whose image data, one stored block, ends where its last row does, with the
/// stream's checksum in a chunk of its own; a transfer then turned its first pixel blue, so that
/// the checksums of its chunk and of the stream fail.
std::string RedPngWithABluePixel() {
  std::string rows;
  for (int y = 0; y < 2; ++y) {
    rows += '\0';  // no filter
    // The suffix s keeps the zero bytes; as a plain literal the text would end at the first of
    // them. A row is 1 + 3 * 3 = 10 bytes, so rows has 20.
    for (int x = 0; x < 3; ++x) rows += "\xff\x00\x00"s;
  }
  std::string pixels = Chunk("IDAT", "\x78\x01" + StoredBlocks(rows));
  // Counts back from the end of the chunk: over its 4 checksum bytes and the 20 of rows, then 1
  // forward past the filter byte. The chunk has 4 + 4 + 2 + 5 + 20 + 4 = 39 bytes, so red is 16.
  const std::size_t red = pixels.size() - 4 - rows.size() + 1;  // before its checksum
  pixels[red] = '\0';
  pixels[red + 2] = '\xff';
  // The sum is taken from the rows as they were, so it disagrees with the changed pixel. A reader
  // that stops after the last row would not notice.
  return std::string(kPngSignature) + PngHeaderChunk(3, 2, 2) + pixels +
         Chunk("IDAT", BigEndian(Adler32(rows))) + Chunk("IEND", "");
}

// The check, and the making of the cache's PNG of a JPEG, are done on a loading thread.
TEST_F(ImageCache, OnlyASoundDownloadIsKeptAndADamagedOneIsFetchedAgain) {
  const std::string jpeg = pack::EncodeJpeg(Bitmap({40, 30}, {0, 0, 255, 255}));
  const std::string address = server.Url("/photo");
  const std::filesystem::path file = LoadImageMgr::CachedPictureFile(address);
  EventRecorder<ResDownloadEndEvent> ends;
  for (const std::string& damaged : {jpeg.substr(0, 20), RedPngWithABluePixel()}) {
    server.Serve("/photo", damaged);
    int calls = 0;
    Finish(Cache().LoadImage(address, [&](auto) { ++calls; }));
    // A damaged download ends without any callback, not with a null picture.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(exists(file));
  }
  EXPECT_TRUE(ends.empty());

  server.Serve("/photo", jpeg);
  const auto picture = Picture(address);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->PixelSize(), IVec2(40, 30));
  EXPECT_EQ(ends.size(), 1u);
  const std::string cached = ReadFile(file);
  const std::optional<Bitmap> decoded = Bitmap::Decode(cached);
  // The cache keeps a JPEG's picture as a PNG, whatever format was sent.
  ASSERT_TRUE(cached.starts_with("\x89PNG") && decoded);
  EXPECT_EQ(decoded->size(), IVec2(40, 30));
  // JPEG is lossy, hence the tolerance of 8.
  EXPECT_THAT(decoded->At(20, 15), IsRgb(0x0000ff, 8));

  Restart();
  std::shared_ptr<Texture> first, second;
  // Two loads of one cached file overlap here. They must share a single reading and receive the
  // same texture.
  const RoutineHandle reading =
      NewHelper()->StartRoutine(Cache().LoadImage(address, [&](auto loaded) { first = loaded; }));
  Finish(Cache().LoadImage(address, [&](auto loaded) { second = loaded; }));
  EXPECT_FALSE(reading.IsRunning());
  EXPECT_TRUE(first && first == second);
  // Two damaged replies and the sound one; the launch after them asks for nothing.
  EXPECT_EQ(server.Requests("/photo").size(), 3u);
}

TEST_F(ImageCache, DamagedCacheFileIsFetchedAgain) {
  const std::string sealed = ReadFile(Shipped("card_face_2.ab"));
  const std::string bundleUrl = server.Url("/bundle");
  server.Serve("/bundle", sealed);
  ReplaceFile(LoadImageMgr::CachedPictureFile(url), "damaged");
  ReplaceFile(LoadImageMgr::CachedBundleFile(bundleUrl), sealed.substr(0, 100));

  // The first launch finds both files damaged and fetches them, 2 requests. The second must find
  // the repaired files, so the count stays at 2.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_TRUE(Picture(url));
    EXPECT_TRUE(BundleAt(bundleUrl));
    EXPECT_EQ(server.Requests().size(), 2u);
    Restart();
    SetBundleKey(BuildBundleKey());
  }
}

TEST_F(ImageCache, QueueChoosesEachBackgroundThatArrivesInTurn) {
  server.Serve("/other", png);
  std::vector<int> chosen;
  const auto note = [&] { chosen.push_back(GetModel<shell::HallModel>()->NowMainBgId); };
  LoadImageHelper* helper = NewHelper();
  helper->LoadImage(url, 70, nullptr, note);
  helper->LoadImage(server.Url("/missing"), 71, nullptr, note);
  helper->LoadImage(server.Url("/other"), 72, nullptr, note);
  // The queue loads one picture at a time, so the last has not begun.
  EXPECT_FALSE(Cache().CheckIsDownloading(server.Url("/other")));
  ASSERT_TRUE(RunUntil([&] { return chosen.size() == 2; }));
  // The missing picture, 71, is passed over without a callback and does not hold up the one behind
  // it.
  EXPECT_THAT(chosen, ElementsAre(70, 72));
}

TEST_F(ImageCache, NewCardFaceUnloadsTheOldOneButABadOneIsRefused) {
  // Held weakly so that the test does not keep the bundle alive itself. It lives on because the
  // cache holds it, and expired() can later prove that it was let go.
  const std::weak_ptr<Bundle> first = BundleAt(Shipped("card_face_1.ab"));
  // Choosing the current face again must not unload it.
  for (int again = 0; again < 2; ++again) EXPECT_TRUE(Cache().UpdateCardFaceRes(first.lock()));
  EXPECT_EQ(BundleAt(Shipped("card_face_1.ab")), first.lock());
  const auto front = Cache().GetCardFaceSprite("card_face.png");
  ASSERT_TRUE(front);

  // A bundle without card faces is refused before anything changes: the old sprite and its
  // configuration stay in use.
  EXPECT_FALSE(Cache().UpdateCardFaceRes(BundleAt(Shipped("fish.ab"))));
  EXPECT_EQ(Cache().GetCardFaceSprite("card_face.png"), front);
  EXPECT_TRUE(Cache().CardResCfg().contains(999));

  EXPECT_TRUE(Cache().UpdateCardFaceRes(BundleAt(Shipped("card_face_2.ab"))));
  EXPECT_TRUE(first.expired());
  EXPECT_NE(Cache().GetCardFaceSprite("card_face.png"), front);
}

TEST_F(ImageCache, PhotoIsLookedUpInItsConfiguration) {
  GetUtility<shell::ConfigUtillity>()->SaveConfig(
      "photoBgConfig", R"({"imgData": {"7": {"id": "7", "path": "card/texture/cardBack2.png"}}})");
  // The configuration gives a path inside this bundle, which has to be loaded before the sprite
  // can be found.
  LoadBundles({"card.ab"});
  const auto photo = Cache().LoadSprite("7", LoadImageMgr::PHOTO_BG_CFG);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->path(), "card/texture/cardBack2.png");
  EXPECT_FALSE(Cache().LoadSprite("8", LoadImageMgr::PHOTO_BG_CFG));
}

using FeedbackMail = GameTest;

TEST_F(FeedbackMail, GoesToTheSupportMailboxWithAnEscapedBody) {
  RestartWithDeployment(R"({"supportMailbox": "help@example.org"})");
  GameUtil::SendEmail();
  ASSERT_EQ(GetDevice().openedUrls().size(), 1u);
  const std::string& link = GetDevice().openedUrls()[0];
  EXPECT_THAT(link,
              testing::StartsWith(
                  "mailto:help@example.org?subject=&body=My%20problem%2Fsuggestion%20is%3A%0A"));
  EXPECT_THAT(link, HasSubstr("ScreenSize%3A%20%28720%2C1280%29%0ALanguage%3A%20en%0A"));
  // A space becomes %20 and not a plus sign, and a real plus sign is escaped too.
  EXPECT_EQ(GameUtil::MyEscapeURL("a +b"), "a%20%2Bb");
}

}  // namespace
}  // namespace vorqa::test
