/*
 * Runs the theme commands against the shipped catalogues and a stored choice of background, card
 * back and card face. The first test follows each catalogue entry to its picture or bundle, and
 * the others check the events sent, the photos replaced and what a restart brings back.
 */
#include "themes/commands/theme_commands.h"

#include "engine/assets/resources.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "shell/events/theme_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace themes;

using ThemeCommands = GameTest;

TEST_F(ThemeCommands, ShippedCataloguesNameOnlyWhatShips) {
  const auto text = [](const char* name) {
    return LoadResource<TextAsset>(fmt::format("config/Theme{}Config.json", name))->text();
  };
  SendCommand<InitThemeBgCfgCommand>(text("Bg"), text("CardBack"), text("CardFace"));
  // Running the command again must neither clear nor double the catalogues, whose sizes are
  // checked below.
  SendCommand<InitThemeBgCfgCommand>("", "", "");
  // The pictures are looked up in the cache, so their bundles have to be loaded before the first
  // expectPicture.
  LoadBundles({"card.ab", "background.ab"});

  const auto expectPicture = [](const std::string& path) {
    EXPECT_TRUE(ResLoad::Instance().GetAssetCache<Sprite>(path)) << path;
  };
  const auto expectBundle = [](const std::string& name, const char* asset) {
    const auto bundle = Bundle::FromFile(AssetBundleUtility::GetStreamingAssetsFilePath(name));
    // The asset is asked for only if the bundle opened, so a missing file is reported by name and
    // does not crash the test.
    EXPECT_TRUE(bundle && bundle->Load(asset)) << name;
  };
  const HallModel& hall = *GetModel<HallModel>();
  // The size is checked first, because a loop over an empty catalogue would pass without checking
  // a thing.
  EXPECT_EQ(hall.ThemeBgCfg.size(), 12u);
  for (const auto& [key, bg] : hall.ThemeBgCfg) {
    expectPicture(fmt::format("background/mainBg/small/sBg{}.png", bg.id));
    // The small picture is needed for each background, but the large one comes either as a prefab
    // in a bundle of its own or as a plain picture.
    if (bg.isAb) {
      expectBundle(fmt::format("bgbundle_{}.ab", bg.id), "prefab_main_bg.prefab");
    } else {
      expectPicture(fmt::format("background/mainBg/big/bg{}.png", bg.id));
    }
  }
  EXPECT_EQ(hall.ThemeCardBackCfg.size(), 8u);
  for (const auto& [id, back] : hall.ThemeCardBackCfg) {
    expectPicture(fmt::format("card/texture/cardBack{}.png", id));
  }
  EXPECT_EQ(hall.ThemeCardFaceCfg.size(), 3u);
  for (const auto& [id, face] : hall.ThemeCardFaceCfg) {
    expectPicture(fmt::format("background/mainBg/small/cardFaceSmall{}.png", id));
    expectBundle(fmt::format("card_face_{}.ab", id), "config.json");
  }
}

TEST_F(ThemeCommands, ChoiceIsStoredAndReplacesOnlyThePhotoOfItsKind) {
  UserModel& user = *GetModel<UserModel>();
  // Both kinds start with a photo, so that a choice of one kind can be seen to leave the other's
  // photo alone.
  user.PlayerTempPushMapBg.SetValue("4");
  user.PlayerTempPushMapCardBack.SetValue("4");
  EventRecorder<ThemeChoose> chosen;
  EventRecorder<ThemeBgUpdateLight> lit;

  SendCommand<ChangeCardFaceCommand>(3);
  // Without the view update this choice still drops the background photo, but sends no event: the
  // list below has three entries for four choices.
  SendCommand<ChangeMainBgCommand>(12, /*updateView=*/false);
  EXPECT_EQ(user.PlayerTempPushMapBg.Value(), "");
  EXPECT_EQ(user.PlayerTempPushMapCardBack.Value(), "4");
  SendCommand<ChangeCardBackCommand>(5);
  SendCommand<ChangeMainBgCommand>(38);
  SendCommand<ChangeDownloadTipCommand>();

  std::vector<std::tuple<ThemeItemType, int, int, int, int>> told;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    // `at` checks the index, so a missing light event throws here before lit[i] is read.
    told.emplace_back(lit.at(i).Type, lit[i].BgId, chosen[i].BgId, chosen[i].CbId, chosen[i].CfId);
  }
  // In each ThemeChoose, -1 stands for the kinds that the command did not change.
  EXPECT_EQ(told, (decltype(told){{ThemeItemType::cardFace, 3, -1, -1, 3},
                                  {ThemeItemType::cardBack, 5, -1, 5, -1},
                                  {ThemeItemType::bg, 38, 38, -1, -1}}));
  Restart();
  // The models are fetched again, since `user` belongs to the game before the restart. The
  // background is then 38, the later of the two choices.
  const HallModel& hall = *GetModel<HallModel>();
  EXPECT_EQ(std::tuple(hall.NowMainBgId, hall.NowCardbackId, hall.NowCardFaceId),
            std::tuple(38, 5, 3));
  EXPECT_FALSE(hall.IsShowDownloadTip);
  EXPECT_EQ(GetModel<UserModel>()->PlayerTempPushMapCardBack.Value(), "");
}

TEST_F(ThemeCommands, BackgroundIsUnlockedOnce) {
  EventRecorder<UnlockAdRewardThemeBgEvent> unlocked;
  // Three commands give one event: 57 brings none, and neither does the second 9.
  for (const int id : {57, 9, 9}) SendCommand<UnlockAdRewardBgCommand>(id);
  // This must stop the test when the list is empty, because its first element is read next.
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0].unlockBgId, 9);
}

}  // namespace
}  // namespace vorqa::test
