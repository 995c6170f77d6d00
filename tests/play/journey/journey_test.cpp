/*
 * Plays the journey as a player meets it, from the first win through the map, its levels, photos
 * and album, and checks the screen, the models and the web reports. Most tests sit down at a
 * table, move the journey on with Travel and then press buttons by name. Wins are made short by
 * storing a nearly finished deal and sitting down to it again. The waits between presses and
 * checks are part of what is tested: shortening one may catch a panel or a flight halfway.
 */
#include "play/journey/journey_test.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_root.h"
#include "play/timeline.h"
#include "shell/events/web_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/audio_res.h"
#include "shell/timers/timer_mgr.h"
#include "spider/commands/counter_commands.h"
#include "support/game/boards.h"
#include "support/pictures.h"
#include "themes/journey/map/map_geometry.h"
#include "themes/journey/map/push_map_track.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace ::testing;
using themes::MapGeometry;

constexpr auto kMap = PanelRes::PUSH_MAP_PANEL;
constexpr auto kAlbum = PanelRes::PREFAB_PUSH_MAP_ALBUM_PANEL;
constexpr auto kReveal = PanelRes::PREFAB_PUSH_NEW_PHOTO_PANEL;

/// A journey report of that type and extra.
auto Report(int type, int extra = 0) { return FieldsAre(_, _, type, extra, 0, 0); }

class JourneyPlayTest : public JourneyTest {
 protected:
  /// The paths of the pictures behind the table.
  static std::vector<std::string> Background() {
    std::vector<std::string> paths;
    // Hidden images and those without a texture are left out, so a test with ElementsAre also
    // checks that no other picture is drawn behind the table.
    for (const RawImage* image : UIRoot::Instance().BgCanvas->node()->GetAllBelow<RawImage>())
      if (image->IsRunning() && image->texture) paths.push_back(image->texture->path());
    return paths;
  }

  void SitDownWithoutAds() {
    Start();
    HallStorageModel::SaveADSSet(false);
    SitDown();
  }

  /// Resumes the running deal one move from its end, makes that move and waits for the result.
  void Win() {
    // Cards still in flight have to land before the piles are replaced. SitDown then goes on from
    // the stored deal.
    game->Settle();
    Game().GameCards = EndGame({"Ks-2s", "As"});
    Game().SaveGameCardsData();
    SitDown();
    // The second pile, index 1, holds the ace alone; tapped, it goes onto the two and completes
    // king to ace.
    game->Tap(drive::ReadPiles()[1].cards.back().point);
    ASSERT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); }, 60));
    game->Wait(2);
    if (IsShowing(PanelRes::GAME_APPRECIATE)) Press({"btn_later"});
  }

  void WaitFor(std::string_view button) {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress(button); }, 5)) << button;
  }
};

TEST_F(JourneyPlayTest, FromTheFirstWinToAPhotoOnTheTable) {
  SitDownWithoutAds();
  Press({"btn_pushMap"});
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_THAT(Texts(), Contains("Wins needed to unlock: 1"));

  Win();
  EXPECT_THAT(Texts(), Contains("Journey unlocked!"));
  Press({"btn_play"});
  EXPECT_THAT(Dialogs(), ElementsAre(kMap, kReveal));
  EXPECT_THAT(Pictures(InPanel(kReveal, "ctn_stage")), Contains("photo/photo_1.png"));
  Press({"btn_close"});

  // The six levels share the first photo as their background; the win of level 6 brings the second
  // photo.
  for (int level = 1; level <= 6; ++level) {
    WaitFor("btn_play");
    EXPECT_THAT(Texts(), Contains("Level " + std::to_string(level)));
    Press({"btn_play"});
    EXPECT_THAT(Background(), Contains("photobg/photo_bg_1.png"));
    Win();
    Press({"btn_ok"});
  }

  // The marker waits on the photo until that is in the album.
  EXPECT_THAT(Dialogs(), ElementsAre(kMap, kReveal));
  EXPECT_THAT(game->State().buttons, IsEmpty());
  game->Wait(2);
  EXPECT_THAT(Pictures(InPanel(kReveal, "ctn_stage")), Contains("photo/photo_2.png"));
  Press({"btn_close"});
  // Closing the reveal does not move the marker at once: it still stands at level 6, and has
  // reached 7 when the album button can be pressed.
  EXPECT_EQ(OnMap("ctn_pointOut")->AnchoredPosition().x, MapGeometry::LevelPosition(6).x);
  WaitFor("btn_album");
  EXPECT_EQ(OnMap("ctn_pointOut")->AnchoredPosition(), MapGeometry::LevelPosition(7));
  EXPECT_EQ(Journey().waitShowPhoto.Value(), "");

  Press({"btn_album"});
  game->Tap({500, 900});  // a photo that is still locked
  game->Wait(0.5);
  EXPECT_FALSE(Shows(kAlbum, "ctn_showPhoto"));
  game->Tap({500, 450});
  game->Wait(0.5);
  Press({"btn_set"});
  EXPECT_FALSE(CanPress("btn_set") || CanPress("btn_video"));
  Press({"btn_close", "btn_close", "btn_close"});
  game->Settle();

  SitDown();
  EXPECT_FALSE(Game().IsPushMapLevel());
  EXPECT_THAT(Background(), Contains("photobg/photo_bg_2.png"));
  EXPECT_EQ(GetModel<UserModel>()->PlayerTempPushMapCardBack.Value(), "2");
  EXPECT_EQ(GetModel<HallModel>()->NowCardbackId, -1);
}

TEST_F(JourneyPlayTest, ItCanBeLeftAndResumed) {
  SitDownWithoutAds();
  Travel(7);
  Press({"btn_pushMap", "btn_play", "btn_exit"});
  EXPECT_THAT(Dialogs(), IsEmpty()) << "the way out is shut while the cards are dealt";

  SitDown();
  EXPECT_THAT(Background(), Contains("photobg/photo_bg_2.png"));
  EventRecorder<WebJourneyReportEvent> reports;
  Press({"btn_exit", "btn_no"});
  EXPECT_TRUE(Game().IsPushMapLevel());
  Press({"btn_exit", "btn_yes"});
  game->Settle();
  EXPECT_THAT(Background(), Not(Contains("photobg/photo_bg_2.png")));

  Press({"btn_pushMap"});
  EXPECT_THAT(Texts(), Contains("Level 8"));
  Press({"btn_play"});
  game->Settle();
  Press({"btn_game", "btn_map", "btn_play"});
  EXPECT_THAT(reports, ElementsAre(Report(5, 4), Report(6), Report(2), Report(3), Report(4),
                                   Report(3), Report(5, 3), Report(4)));
  // btn_play has been pressed three times for level 8: before the exit, after it, and from the
  // map.
  EXPECT_EQ(reports.back().entrytime, 3);
}

TEST_F(JourneyPlayTest, AWinIsReportedAndEndsTheJourneyDealBeforeItsResultShows) {
  SitDownWithoutAds();
  Travel(1);
  Press({"btn_pushMap", "btn_play"});
  game->Settle();
  Game().GameCards = EndGame({"Ks-2s", "As"});
  Game().SaveGameCardsData();
  SitDown();
  {
    // The report has to be there right after the tap, before the result shows. The restart below
    // then finds the win already counted, 1 + 1 = 2, and the cut flag cleared.
    const EventRecorder<WebJourneyReportEvent> reports;
    TapCard(spider::Table1);
    EXPECT_THAT(reports, ElementsAre(Report(5, 1)));
  }
  EXPECT_TRUE(Game().HaveCutPushMapLevel);

  SitDown();
  EXPECT_EQ(Journey().completeLevel(), 2);
  EXPECT_FALSE(Game().IsPushMapLevel() || Game().HaveCutPushMapLevel);
}

TEST_F(JourneyPlayTest, AfterAWinThePathFillsAndThenTheMarkerJumpsToTheNextLevel) {
  SitDown();
  Travel(1);
  SendCommand<themes::CurPushMapLevelCompleteCommand>();  // a plain level, so no photo comes first
  Timeline timeline;
  timeline.Follow(*game);
  game->Press("btn_pushMap");
  timeline.Note("the map opens");

  // Finds the filling image of the active stretch at level 2, or null when none is active; hence
  // the check before the watchers below, which use the result without asking.
  const auto path = [] {
    for (Node* level : OnMap("ctn_allLevel")->Children()) {
      if (level->Get<themes::PushMapLevel>()->level() != 2) continue;
      for (const Node* stretch : level->FindBelow("ctn_paths")->Children())
        if (stretch->IsActiveSelf()) return stretch->Children().front()->Get<Image>();
    }
    return static_cast<Image*>(nullptr);
  };
  ASSERT_TRUE(path());
  const auto marker = [] { return OnMap("ctn_pointOut")->AnchoredPosition(); };
  // The conditions are set up before the wait, which at 3 seconds covers the last expected moment,
  // 2.6. The path fills from 0.5 to 1.5, and the marker is expected to stay until after that.
  timeline.WatchFor("the path starts to fill", [&] { return path()->fill > 0; });
  timeline.WatchFor("the path is full", [&] { return path()->fill == 1; });
  timeline.WatchFor("the marker leaves level 2",
                    [&] { return marker() != MapGeometry::LevelPosition(2); });
  timeline.WatchFor("the marker lands on level 3",
                    [&] { return marker() == MapGeometry::LevelPosition(3); });
  game->Wait(3);

  EXPECT_TRUE(Follows(timeline, "the map opens",
                      {{AudioRes::PANEL_OPEN, 0},
                       {"the path starts to fill", 0.5},
                       {"the path is full", 1.5},
                       {"the marker leaves level 2", 1.9},
                       {"the marker lands on level 3", 2.5},
                       {AudioRes::AUTO_COLLECT, 2.6}},
                      0.05, /*inOrder=*/true));
}

TEST_F(JourneyPlayTest, ATableWhosePhotoIsMissingStillHasABackground) {
  Start();
  // The choice is stored by the first run and read by the second, which falls back to a built-in
  // background as the sole picture.
  SendCommand<themes::SetPushMapAsClassicBgCommand>("77");
  Start();
  EXPECT_THAT(Background(), ElementsAre("background/mainBg/big/bg1.png"));
}

TEST_F(JourneyPlayTest, TheMapStopsTheClockAndLeavesTheDealAlone) {
  SitDown();
  Travel(0);
  SendCommand<spider::StartCorePlayTimerCommand>();
  // The same timer is read twice: five seconds on the map add nothing, two seconds after closing
  // it add two.
  const auto clock = TimerMgr::Instance().GetTimer(TimerType::CorePlayTimer);
  EventRecorder<SpiderEnterLevelEvent> deals;
  Press({"btn_pushMap"});
  game->Wait(5);
  EXPECT_EQ(clock->GetDurationTime(), 0);
  Press({"btn_close"});
  game->Wait(2);
  EXPECT_EQ(clock->GetDurationTime(), 2);
  EXPECT_THAT(deals, IsEmpty());
}

// The menu bar makes the map's level nodes ahead, one a frame, and the map makes what is missing.
TEST_F(JourneyPlayTest, TheMapLooksTheSameWithItsLevelsMadeAheadOrNot) {
  SitDownWithoutAds();
  Travel(8);
  const auto made = [] {
    const auto& roots = GetScene().Roots();
    const auto root = std::ranges::find(roots, "made map levels", &Node::name);
    return root == roots.end() ? nullptr : *root;
  };
  ASSERT_TRUE(game->WaitUntil([&] { return made() && made()->ChildCount() == 24; }, 11));
  // From here on, only the test makes nodes ahead, so that each opening has exactly so many.
  themes::PushMapTrack::SetMakingAhead(false);

  std::vector<Bitmap> maps;
  // The run with 24 ready nodes sets the picture that the runs with 0 and 10 have to match. Old
  // nodes are destroyed first so that the count is exact, and opening the map must use up whatever
  // number was ready.
  for (const int ahead : {24, 0, 10}) {
    made()->DestroyChildren();
    while (made()->ChildCount() < ahead) themes::PushMapTrack::MakeLevelAhead();
    game->Wait(2);  // in which the bar would make some
    ASSERT_EQ(made()->ChildCount(), ahead);
    Press({"btn_pushMap"});
    EXPECT_EQ(made()->ChildCount(), 0) << ahead;
    game->Wait(1);
    maps.push_back(Screenshot());
    Press({"btn_close"});
    game->Wait(1);
  }
  EXPECT_TRUE(maps[1] == maps[0]) << "none made ahead";
  EXPECT_TRUE(maps[2] == maps[0]) << "some made ahead";
}

TEST_F(JourneyPlayTest, ScrollsOfAnyLengthLeaveNoHoles) {
  SitDown();
  Travel(0);
  Press({"btn_pushMap"});
  EXPECT_EQ(ShownLevels(), Levels(1, 24));
  // The shown window is 24 levels long and begins one past a multiple of six: 0.2 gives 7 to 30,
  // and 1 gives 25 to 48. The jumps go both ways, and the first replaces the whole window.
  for (const auto& [value, first] : {std::pair{1.f, 25}, {0.2f, 7}, {0.6f, 19}, {0.f, 1}}) {
    Scroll(OnMap("scroll_area"), value);
    EXPECT_EQ(ShownLevels(), Levels(first, first + 23)) << value;
  }
  game->Drag({300, 300}, {300, 1000});
  EXPECT_EQ(ShownLevels(), Levels(7, 30)) << "a drag may begin on a photo";

  Travel(18);
  Press({"btn_album"});
  const Node* album = InPanel(kAlbum, "scroll_album");
  Scroll(album, 0);
  // One photo at the start and one for each six levels make four after 18, so from the fifth on
  // shadows are shown.
  EXPECT_THAT(Pictures(album), IsSupersetOf({"photo/shadow_5.png", "photo/shadow_9.png"}));
  Scroll(album, 1);
  EXPECT_THAT(Pictures(album), IsSupersetOf({"photo/photo_1.png", "photo/photo_4.png",
                                             "photo/shadow_5.png", "photo/shadow_8.png"}));
}

TEST_F(JourneyPlayTest, APhotoLandsAndAnAdPaysAfterTheirPanelsHaveGone) {
  SitDown();
  Travel(6);
  Journey().waitShowPhoto.SetValue("2");
  Press({"btn_pushMap"});
  game->Wait(2);
  game->Press("btn_close");
  // The map goes while the photo is still on its way to the album, and the photo must be put away
  // all the same.
  UIKit::ClosePanel(kMap);
  game->Wait(2);
  EXPECT_EQ(Journey().waitShowPhoto.Value(), "");

  Press({"btn_pushMap", "btn_album"});
  game->Tap({500, 450});
  game->Wait(10);
  EXPECT_TRUE(Journey().haveReportPhotoCollector);
  // The first ad is closed at once and pays nothing. The second runs 3.1 seconds, and its reward
  // must arrive although the album was closed meanwhile.
  Press({"btn_video", "btn_close"});
  EXPECT_EQ(GetModel<UserModel>()->PlayerTempPushMapBg.Value(), "") << "the ad was cut short";
  Press({"btn_video"});
  UIKit::ClosePanel(kAlbum);
  game->Wait(3.1);
  Press({"btn_close"});
  EXPECT_THAT(Background(), Contains("photobg/photo_bg_2.png"));
}

}  // namespace
}  // namespace vorqa::test
