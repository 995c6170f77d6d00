/*
 * Works the themes panel as a player does: choosing backgrounds, backs and faces, unlocking them
 * with ads, and downloading them from a loopback server that can delay, cut or refuse a reply.
 * Marks tells what a cell shows, the model tells what is chosen, and pixels of the table tell what
 * has been applied. Catalogues and server replies are set up before the launch that uses them, and
 * a second StartTable shows what was kept.
 */
#include "engine/assets/content_layout.h"
#include "engine/storage/files.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_kit.h"
#include "play/themes/theme_play_test.h"
#include "services/images/load_image_mgr.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/counter_commands.h"
#include "support/pictures.h"
#include "themes/catalogue/theme_assets.h"
#include "themes/commands/theme_commands.h"
#include "themes/panel/theme_bg_item.h"

namespace vorqa::test {
namespace {

using namespace shell;
using ::testing::Contains;
using ::testing::HasSubstr;

/// What shows of the three kinds of theme on a fresh deal, each as the pixels of a line across it.
struct TableLook {
  std::vector<unsigned> background, backs, faces;

  TableLook() {
    const Bitmap screen = Screenshot();
    const auto line = [&](Vec2 from, int length) {
      std::vector<unsigned> pixels;
      for (int x = 0; x < length; ++x) {
        const Pixel pixel = screen.At(static_cast<int>(from.x) + x, static_cast<int>(from.y));
        // Packed as 0xrrggbb, so that a pixel can be compared directly with constants such as
        // kPicture.
        pixels.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
      }
      return pixels;
    };
    const auto cards = drive::ReadPiles().front().cards;
    background = line({0, 1000}, 720);
    // The line is centred on the card's point: 20 pixels to the left and 20 to the right. The
    // first card of the pile shows its back, the last one its face.
    backs = line(cards.front().point - Vec2(20, 0), 40);
    faces = line(cards.back().point - Vec2(28, 0), 56);
  }
  // Equal means the same colour at every sampled pixel, without tolerance.
  bool operator==(const TableLook&) const = default;
};

using Themes = ThemePlayTest;

TEST_F(Themes, ChoicesDressTheTableOnClosingAndSurviveARestart) {
  StartTable();
  const TableLook before;
  OpenThemes();
  EXPECT_EQ(Marks(1), "check");
  EXPECT_EQ(Marks(3), "play");
  TapCell(4);
  EXPECT_EQ(Marks(1), "");
  EXPECT_EQ(Marks(4), "check");
  EXPECT_EQ(Hall().NowMainBgId, 2) << "a background goes by its id, not by its key";
  game->Press("btn_tab1");
  TapCell(2);
  game->Press("btn_tab2");
  TapCell(3);
  EXPECT_EQ(Marks(3), "check");

  game->Press("btn_close");
  game->Wait(0.8);
  // Both are up at this moment: the panel stays until the loading screen has done its work, and a
  // second later the two are gone.
  EXPECT_TRUE(IsShowing(PanelRes::GAME_THEMES) && IsShowing(PanelRes::COMMON_LOADING));
  game->Wait(1);
  EXPECT_FALSE(IsShowing(PanelRes::GAME_THEMES) || IsShowing(PanelRes::COMMON_LOADING));
  const TableLook after;
  EXPECT_NE(after.background, before.background);
  EXPECT_NE(after.backs, before.backs);
  EXPECT_NE(after.faces, before.faces);

  StartTable();
  // The restart brings back the same deal, so even the face of the last card has to match.
  EXPECT_TRUE(TableLook() == after);
}

TEST_F(Themes, HoldsTheClockAndClosesAtOnceWithoutANewChoice) {
  StartTable();
  SendCommand<spider::StartCorePlayTimerCommand>();
  OpenThemes();
  TapCell(1);
  EXPECT_FALSE(IsClockRunning());
  game->Press("btn_close");
  // Checked without waiting. Cell 1 was already the choice, so no loading screen is needed.
  EXPECT_FALSE(UIKit::GetPanel(PanelRes::GAME_THEMES) || UIKit::GetPanel(PanelRes::COMMON_LOADING));
  EXPECT_TRUE(IsClockRunning());
}

TEST_F(Themes, LockedBackgroundNeedsAWholeAdUnlessAdsAreOff) {
  StartTable();
  OpenThemes();
  // Brings the row of cell 10 into view; TapCell needs a cell that is on the screen.
  game->Drag({360, 1000}, {360, 400});
  game->Wait(1);
  TapCell(10);
  game->Press("btn_close");  // the ad's, too early
  game->Wait(1);
  EXPECT_EQ(Marks(10), "ad");
  EXPECT_EQ(Hall().NowMainBgId, 57);

  TapCell(10);
  WatchAd();
  EXPECT_EQ(Marks(10), "check");
  EXPECT_EQ(Marks(11), "ad");
  // Key 10 holds id 8, and key 11 below holds id 9.
  EXPECT_TRUE(IsUnlocked(8));

  Hall().ADSState = false;
  TapCell(11);
  EXPECT_EQ(Hall().NowMainBgId, 9);
  // With ads off the background may be used, but it is not recorded as unlocked.
  EXPECT_FALSE(IsUnlocked(9));
}

TEST_F(Themes, RewardThatOutlivesThePanelStillDressesTheTable) {
  ThemeBgConfig locked = BuiltIn(7);
  locked.isAdRewardOnly = true;
  ShipCatalogues({BuiltIn(57), locked});
  StartTable();
  const TableLook before;
  OpenThemes();
  // Tapped directly, without the pause in TapCell, so that the panel is closed right after the tap
  // and the reward finds it gone.
  game->Tap(drive::FlipY(*ScreenCenter(Cell(2))));
  UIKit::ClosePanel(PanelRes::GAME_THEMES, {.pushStack = true});
  WatchAd();
  EXPECT_EQ(Hall().NowMainBgId, 7);
  // Compares the red part alone, in the middle of the line.
  EXPECT_NE(TableLook().background.at(360) >> 16, before.background.at(360) >> 16);
}

TEST_F(Themes, FewCellsShowALongCatalogueWithoutHolesWhereverItJumps) {
  constexpr int kCount = 50, kColumns = 3;
  std::vector<ThemeBgConfig> catalogue(kCount, BuiltIn(1));
  // Only the last entry is the background in use, so a check mark on another cell betrays a reused
  // cell that kept its old state.
  catalogue.back() = BuiltIn(57);
  ShipCatalogues(catalogue);
  StartTable();
  OpenThemes();
  auto* view = Cell(1)->GetAbove<ScrollView>();
  const Vec2 first = Cell(1)->AnchoredPosition();
  // Cell 5 lies one column right of and one row below cell 1, so the difference gives both
  // distances at once. Its y is negative, as rows go downwards.
  const Vec2 pitch = Cell(kColumns + 2)->AnchoredPosition() - first;
  // Twelve cells serve all fifty entries, and are moved and refilled as the view scrolls.
  EXPECT_EQ(view->content->ChildCount(), 12);

  // Long and short jumps in both directions, since each may reuse the cells in another way.
  for (const float value : {0.93f, 0.5f, 0.55f, 1.f, 0.07f, 0.f}) {
    view->SetValue(value);
    game->Step();
    const float top = view->content->AnchoredPosition().y;
    for (int index = 0; index < kCount; ++index) {
      // Index 7, for example, belongs in column 1 and row 2.
      const Vec2 place = first + pitch * Vec2(index % kColumns, index / kColumns);
      // Leaves out rows that end above the view or begin below it; they need no cell.
      if (-place.y - pitch.y < top || -place.y > top + view->node()->Size().y) continue;
      ASSERT_TRUE(Cell(index + 1)) << index << " at " << value;
      EXPECT_EQ(Cell(index + 1)->AnchoredPosition(), place);
      EXPECT_EQ(Marks(index + 1), index == kCount - 1 ? "check" : "");
    }
  }
}

/// Runs with a still and with an animated background, of which the server has the files.
class ThemeDownload : public ThemePlayTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The catalogue lists the built-in background first, so the served one has key 2.
  static constexpr int kId = 70, kKey = 2;

  void OpenWithoutQuestions() {
    ShipCatalogues({BuiltIn(57), background});
    StartTable();
    // Turns the question off for this launch, so that a tap starts the download directly.
    SendCommand<themes::ChangeDownloadTipCommand>();
    OpenThemes();
  }
  bool AwaitDownloadEnd() {
    // Also true after a failure, so callers check the marks or the stored id for the outcome.
    return Await(
        [&] { return !services::LoadImageMgr::Instance().CheckIsDownloading(background.url); });
  }
  // The play mark comes last, as Marks lists it: "download" becomes "download play".
  std::string With(const std::string& marks) const { return GetParam() ? marks + " play" : marks; }
  unsigned Colour() const { return GetParam() ? kAnimated : kPicture; }

  // Also puts the files on the server, which belongs to the base class and so exists by now.
  ThemeBgConfig background = Served(kId, GetParam());
};

INSTANTIATE_TEST_SUITE_P(, ThemeDownload, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Animated" : "Still"; });

TEST_P(ThemeDownload, AsksShowsProgressAppliesAndIsKept) {
  Hold(background);
  ShipCatalogues({BuiltIn(57), background});
  StartTable();
  OpenThemes();
  ASSERT_TRUE(AwaitPreview(kKey));
  EXPECT_EQ(Marks(kKey), With("download"));
  TapCell(kKey);
  EXPECT_THAT(Texts(), Contains(HasSubstr("1.5 MB")));
  // Asking the question must not fetch anything yet.
  EXPECT_TRUE(server.Requests("/70").empty());

  game->Press("btn_download");
  const Slider* bar = Cell(kKey)->FindBelow("progress")->Get<Slider>();
  // The server holds back half the file, so the bar can pass 0.4 while the download is still
  // unfinished.
  ASSERT_TRUE(Await([&] { return bar->Value() > 0.4f; }));
  EXPECT_EQ(Marks(kKey), GetParam() ? "play progress" : "progress");
  server.Release();
  ASSERT_TRUE(AwaitDownloadEnd());
  EXPECT_EQ(Marks(kKey), With("check"));
  game->Wait(0.5);
  CloseThemes();
  EXPECT_THAT(TablePixel(), IsRgb(Colour()));

  StartTable();
  EXPECT_THAT(TablePixel(), IsRgb(Colour()));
  // The launch after it used the kept file.
  EXPECT_EQ(server.Requests("/70").size(), 1u);
}

TEST_P(ThemeDownload, CanBeTriedAgainAfterAFailure) {
  OpenWithoutQuestions();
  ASSERT_TRUE(AwaitPreview(kKey));
  const std::string file = BackgroundFile(GetParam());
  // An error status, a body that is no background, and a reply that breaks off. After each the
  // cell must offer the download again, or the next tap could not retry.
  for (const ServedReply& failure :
       {ServedReply{.status = 500}, ServedReply{.body = "rubbish"},
        ServedReply{.body = file, .delivery = ServedReply::Delivery::Cut}}) {
    server.Answer("/70", failure);
    TapCell(kKey);
    ASSERT_TRUE(AwaitDownloadEnd());
    EXPECT_EQ(Marks(kKey), With("download"));
  }
  server.Serve("/70", file);
  TapCell(kKey);
  ASSERT_TRUE(AwaitDownloadEnd());
  EXPECT_EQ(Hall().NowMainBgId, kId);
  // Three failures and the one that succeeded.
  EXPECT_EQ(server.Requests("/70").size(), 4u);
}

TEST_P(ThemeDownload, EndingAfterTheCloseButtonIsKeptButNotApplied) {
  Hold(background);
  OpenWithoutQuestions();
  ASSERT_TRUE(AwaitPreview(kKey));
  TapCell(kKey);
  game->Press("btn_tab1");
  // A new back makes closing go through the loading screen, so the download ends while the panel
  // is on its way out.
  TapCell(2);
  game->Press("btn_close");
  server.Release();
  ASSERT_TRUE(AwaitDownloadEnd());
  game->Wait(2);
  EXPECT_TRUE(themes::IsAvailable(background));
  EXPECT_EQ(Hall().NowMainBgId, 57);
}

TEST_P(ThemeDownload, OfTheBeeIsShownButNotApplied) {
  background.isAdRewardOnly = true;
  Hold(background);
  ShipCatalogues({BuiltIn(57), background});
  StartTable();
  SendCommand<spider::StartCorePlayTimerCommand>();
  OpenThemes();
  // No cell was tapped: the download began by itself, and the panel shows its progress next to the
  // ad mark.
  EXPECT_EQ(Marks(kKey), With("ad") + " progress");
  server.Release();
  ASSERT_TRUE(AwaitDownloadEnd());
  EXPECT_EQ(Marks(kKey), With("ad"));
  EXPECT_EQ(Hall().NowMainBgId, 57);
  // The panel joined the running download and did not start a second one.
  EXPECT_EQ(server.Requests("/70").size(), 1u);
}

TEST_P(ThemeDownload, OfALockedBackgroundWaitsForItsPreviewItsAdAndAnotherTap) {
  background.isAdRewardOnly = true;
  server.Answer("/70s", {.body = Png(kPreview), .delivery = ServedReply::Delivery::Held});
  OpenWithoutQuestions();
  // Without its preview the cell does not react, so no ad comes up.
  TapCell(kKey);
  EXPECT_FALSE(game->runtime().IsCovered());

  server.Release();
  ASSERT_TRUE(AwaitPreview(kKey));
  TapCell(kKey);
  WatchAd();
  // The ad unlocks the background but does not fetch it; that takes the next tap.
  EXPECT_EQ(Marks(kKey), With("download"));
  EXPECT_EQ(Hall().NowMainBgId, 57);
  TapCell(kKey);
  ASSERT_TRUE(AwaitDownloadEnd());
  EXPECT_EQ(Hall().NowMainBgId, kId);
}

TEST_F(Themes, DownloadedBackAndFaceDressTheCardsAlsoOffline) {
  const std::string face =
      ReadFile(DefaultContentDir() / content_layout::kBundleFolder / "card_face_3.ab");
  server.Answer("/back", {.body = Png(kPicture), .delivery = ServedReply::Delivery::Held});
  // A sound bundle with a background inside, used below as a face that cannot be applied.
  server.Serve("/face", BackgroundFile(/*animated=*/true));
  server.Serve("/preview", Png(kPreview));
  const ThemeCardFaceConfig noFace{
      .id = 2, .url = server.Url("/face"), .sUrl = server.Url("/preview")};
  ThemeCardFaceConfig realFace = noFace;
  realFace.url = server.Url("/real");
  server.Serve("/real", face);
  ShipCatalogues({}, {{.id = 1, .isLocal = true}, {.id = 2, .url = server.Url("/back")}},
                 {{.id = 1, .isLocal = true}, realFace, noFace});
  StartTable();
  const TableLook before;
  OpenThemes();

  game->Press("btn_tab1");
  TapCell(2);
  EXPECT_EQ(Marks(1), "check") << "the back has not arrived yet";
  server.Release();
  // The back has no separate preview, so its picture is the file that was held until now.
  ASSERT_TRUE(AwaitPreview(2));
  TapCell(2);

  game->Press("btn_tab2");
  // Lets the new tab fill its cells before one of them is looked up.
  game->Step();
  ASSERT_TRUE(AwaitPreview(3));
  TapCell(3);
  // Answers for later downloads too, so the tap on cell 2 below needs no button.
  game->Press("toggle_dontAsk");
  game->Press("btn_download");
  ASSERT_TRUE(Await([&] { return themes::IsAvailable(noFace); }));
  game->Wait(0.5);
  EXPECT_EQ(Marks(1), "check") << "that bundle holds no card face";
  TapCell(2);
  ASSERT_TRUE(Await([&] { return Marks(2) == "check"; }));
  CloseThemes();
  const TableLook after;
  EXPECT_THAT(after.backs, ::testing::Each(kPicture));
  EXPECT_NE(after.faces, before.faces);

  const auto requests = server.Requests().size();
  StartTable();
  EXPECT_TRUE(TableLook() == after);
  // The restart has to manage with the kept files, as it would without a network.
  EXPECT_EQ(server.Requests().size(), requests);
}

}  // namespace
}  // namespace vorqa::test
