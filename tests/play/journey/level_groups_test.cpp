/*
 * Checks how the journey grows when further level groups come as bundles from a server, and what
 * its map shows. The fixture writes a config that points at a loopback server and completes the 48
 * levels that need no download. A test then sets the server's replies before it sits down or wins,
 * since those two set downloads going, and waits for a download to end before it looks at the
 * journey. The last test needs no server and works on the plain journey fixture.
 */
#include <fmt/format.h>

#include <chrono>

#include "engine/storage/files.h"
#include "engine/ui/hit_test.h"
#include "framework/resources/asset_bundle_download.h"
#include "framework/resources/asset_bundle_utility.h"
#include "play/journey/journey_test.h"
#include "shell/storage/config_utillity.h"
#include "support/fixture_content.h"
#include "support/loopback_server.h"

namespace vorqa::test {
namespace {

using namespace ::testing;

/// The shipped 48 levels and two groups of 24 on a server, each with one photo in a bundle.
class LevelGroupsTest : public JourneyTest {
 protected:
  // The numbers in imgLevel count through the whole journey, not within a group: 48 + 24 = 72 and
  // 72 + 24 = 96, so either photo lies on the last level of its group.
  LevelGroupsTest() {
    Start();
    const auto* configs = GetUtility<shell::ConfigUtillity>();
    configs->SaveConfig("pushMapConfig", fmt::format(R"({{"actData": {{"1": {{"levelGroup": [
        {{"levelCount": 48, "imgLevel": [6], "imgIds": ["2"]}},
        {{"remoteAb": {{"alps": "{}"}}, "levelCount": 24, "imgLevel": [72], "imgIds": ["10"]}},
        {{"remoteAb": {{"andes": "{}"}}, "levelCount": 24, "imgLevel": [96], "imgIds": ["11"]}}
      ]}}}}}})",
                                                     server.Url("/alps"), server.Url("/andes")));
    configs->SaveConfig("imageConfig", R"({"imgData": {"10": {"path": "alps/photo.png"},
                                                       "11": {"path": "andes/photo.png"}}})");
    // With the first 48 levels done, further levels can come only from the two bundles.
    Travel(48);
  }

  std::string Bundle(const std::string& name) const {
    return ReadFile(groups.BundleFile(name + ".ab"));
  }

  /// Plays on until a bundle's download has ended and the bundle has had time to load.
  void AwaitDownload(const std::string& path) {
    // A download that fails ends this wait too, so callers must still check what arrived.
    const AssetBundleDownload& downloader = AssetBundleDownload::Instance();
    ASSERT_TRUE(RunUntil([&] { return !downloader.IsAssetDownloading(server.Url(path)); })) << path;
    game->Wait(0.2);
  }

  static bool ShowsNewMark() { return Shows(PanelRes::GAME_MENU, "img_new"); }

  // The pictures are given as .svg, while the configs and the expectations name them .png.
  const FixtureContent groups{
      {{"alps/photo.svg", PlainSvg(24, 31)}, {"andes/photo.svg", PlainSvg(24, 31)}}};
  LoopbackServer server;
};

// A group that fails to arrive holds up the ones behind it until a win asks again.
TEST_F(LevelGroupsTest, TheyArriveInTurnAndTheJourneyGoesOnToLevel96) {
  server.Answer("/alps", {.body = Bundle("alps"), .delivery = ServedReply::Delivery::Cut});
  server.Serve("/andes", Bundle("andes"));
  SitDown();
  AwaitDownload("/alps");
  EXPECT_TRUE(Journey().IsAllLevelComplete());
  // The broken first download must not lead on to the second group.
  EXPECT_THAT(server.Requests("/andes"), IsEmpty());

  // The next win tries again.
  server.Serve("/alps", Bundle("alps"));
  // This win has no level left to complete, so the target below is still 49 and not 50.
  Travel(1);
  AwaitDownload("/alps");
  AwaitDownload("/andes");
  EXPECT_EQ(Journey().GetCurPushMapMaxLevel(), 96);
  EXPECT_EQ(Journey().GetCurTargetLevel(), 49);
  EXPECT_TRUE(ShowsNewMark());

  SitDown();
  // The three are the cut reply for alps, its good one, and andes.
  EXPECT_EQ(server.Requests().size(), 3u) << "what is on disk is not fetched again";
  // Photo 1 leads the list although no group in the config names it.
  EXPECT_THAT(Journey().allImgs(), ElementsAre("1", "2", "10", "11"));
  // From 48 this completes levels 49 to 96, so the map opens on the last group alone.
  Travel(48);
  Press({"btn_pushMap"});
  EXPECT_FALSE(ShowsNewMark());
  EXPECT_EQ(ShownLevels(), Levels(73, 96));
  EXPECT_FALSE(OnMap("ctn_pointOut")->IsActive());
  EXPECT_TRUE((Rect{{0, 300}, {720, 1100}}.Contains(*ScreenCenter(OnMap("img_goal")))));
  EXPECT_THAT(Pictures(OnMap("ctn_allLevel")),
              IsSupersetOf({"andes/photo.png", "common/texture/pushMap/push_map_img_bg_1.png"}));
}

// Numbering follows the groups that are there: with alps held back, andes takes levels 49 to 72
// instead of 73 to 96.
TEST_F(LevelGroupsTest, ALaterGroupCountsWithoutAnEarlierOne) {
  server.Answer("/alps", {.body = "no bundle", .delivery = ServedReply::Delivery::Held});
  server.Serve("/andes", Bundle("andes"));
  SitDown();
  Travel(1);
  AwaitDownload("/andes");
  EXPECT_EQ(Journey().GetCurPushMapMaxLevel(), 72);
  // One group still being out keeps the mark away, although the other has arrived.
  EXPECT_FALSE(ShowsNewMark());

  // The held reply turns out to be no bundle, so the count must stay at 48 + 24 = 72.
  server.Release();
  AwaitDownload("/alps");
  SitDown();
  EXPECT_EQ(Journey().GetCurPushMapMaxLevel(), 72);
  Press({"btn_pushMap"});
  Scroll(OnMap("scroll_area"), 1);
  EXPECT_EQ(ShownLevels(), Levels(49, 72));
}

TEST_F(LevelGroupsTest, ABundleThatArrivesOrBecomesDamagedIsFetchedAgain) {
  server.Serve("/alps", "no bundle");
  server.Serve("/andes", Bundle("andes"));
  SitDown();
  AwaitDownload("/alps");
  // Leaves time for a second request, which must not come by itself.
  game->Wait(1);
  EXPECT_TRUE(log.Contains("alps.ab is damaged"));
  EXPECT_EQ(server.Requests("/alps").size(), 1u) << "it waits for the next win or launch";
  EXPECT_FALSE(ShowsNewMark());

  server.Serve("/alps", Bundle("alps"));
  Travel(1);
  AwaitDownload("/alps");
  AwaitDownload("/andes");
  Travel(30);
  // 48 + 30 = 78, for the win above only asked for the bundles. That is past all of alps (49 to
  // 72) and within andes.
  ASSERT_EQ(Journey().completeLevel(), 78);

  // Cuts the stored bundle down to its first 40 bytes, so that the next launch finds it damaged.
  ReplaceFile(AssetBundleUtility::GetPersistentDataPath("alps.ab"), Bundle("alps").substr(0, 40));
  SitDown();
  AwaitDownload("/alps");
  // Losing a bundle must cost neither the 78 completed levels nor the photo won on level 72, and
  // the sound bundle is not fetched again.
  EXPECT_EQ(Journey().GetCurTargetLevel(), 79);
  EXPECT_TRUE(Journey().IsPhotoUnlock("10"));
  EXPECT_EQ(server.Requests("/andes").size(), 1u);
}

// With a count of 0, Levels(1, 0) is empty, so the map must show no level at all.
TEST_F(JourneyTest, AShortJourneyShowsItsLevelsAndNoOthers) {
  Start();
  for (const int levels : {0, 5, 14}) {
    GetUtility<shell::ConfigUtillity>()->SaveConfig(
        "pushMapConfig",
        fmt::format(R"({{"actData": {{"1": {{"levelGroup": [{{"levelCount": {}}}]}}}}}})", levels));
    // The game is started after the config is written, so that it runs with this round's count.
    SitDown();
    Travel(levels);
    // Travel has cleared this flag; setting it again makes the map play the filling of the path.
    Journey().needShowTweenCompleteLevel.SetValue(true);
    Press({"btn_pushMap"});
    EXPECT_EQ(ShownLevels(), Levels(1, levels));
    ASSERT_TRUE(game->WaitUntil([] { return CanPress("btn_album"); }, 3)) << "after the path fills";
    Press({"btn_album"});
    EXPECT_THAT(Pictures(InPanel(PanelRes::PREFAB_PUSH_MAP_ALBUM_PANEL, "ctn_photos")),
                Contains("photo/photo_1.png").Times(1));
  }
}

}  // namespace
}  // namespace vorqa::test
