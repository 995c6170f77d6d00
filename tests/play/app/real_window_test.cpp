#include <algorithm>
#include <future>

#include "drive/desktop/game_process.h"
#include "drive/desktop/virtual_desktop.h"
#include "engine/draw/effects/render_texture.h"
#include "engine/draw/gl/renderer.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/host/window.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "play/play_test.h"
#include "shell/timers/timer_mgr.h"
#include "support/pictures.h"

namespace vorqa::test {
namespace {

using drive::Eventually, drive::GameProcess, drive::VirtualDesktop;
using namespace std::chrono_literals;

constexpr char kUndoList[] = "SpiderOpList";

/// What a whole draw of the screen gives in a window of that many pixels, from its top left.
Bitmap WholeDrawInWindow(IVec2 size) {
  const Slot view = Letterbox(size);
  RenderTexture target(view.size);
  DrawList list;
  BuildDrawList(list, view.size);
  Service<Renderer>().Draw(list, target);
  const Bitmap picture = target.ReadPixels();
  Bitmap window(size, Pixel(0, 0, 0, 255));
  const int top = size.y - view.origin.y - view.size.y;
  for (int y = 0; y < view.size.y; ++y)
    std::copy_n(picture.Row(y), view.size.x, window.Row(top + y) + view.origin.x);
  return window;
}

/// Where a point of the screen, from the top left, is shown in a window of that size.
IVec2 InWindow(IVec2 size, Vec2 point) {
  const Slot view = Letterbox(size);
  const Vec2 top(view.origin.x, size.y - view.origin.y - view.size.y);
  return top + point * Vec2(view.size) / ScreenSize();
}

/// Runs the work on the thread that runs the frames, and gives what it returns.
template <class Work>
auto OnFrameThread(const Mailbox& mailbox, Work work) {
  std::promise<decltype(work())> result;
  mailbox.Post([&] { result.set_value(work()); });
  return result.get_future().get();
}

class RealWindowTest : public PlayTest {
 protected:
  static Vec2 PointOf(std::string_view button) {
    const auto buttons = drive::ReachableButtons();
    return buttons
        .at(std::ranges::find(buttons, button, &drive::ButtonState::name) - buttons.begin())
        .point;
  }

  /// Taps the piles' last cards until one moves, and tells where that was.
  std::optional<Vec2> MakeAMove() {
    for (const drive::PileState& pile : game->State().piles) {
      if (!pile.name.starts_with("Table")) continue;
      game->Tap(pile.cards.back().point);
      game->Settle();
      if (GetPreferences().GetString(kUndoList).ends_with("}]")) return pile.cards.back().point;
    }
    return {};
  }
};

TEST_F(RealWindowTest, TheMouseGivesTheConsentAndMakesAMoveThatIsSaved) {
  // Every player's first deal is the same, so a rehearsal off screen finds the places to click.
  Launch();
  const Vec2 agree = PointOf("toggle_agree"), start = PointOf("btn_start");
  const IVec2 besideTheText = IVec2(start) - IVec2(200, 0);
  const Pixel orange = Screenshot().At(besideTheText.x, besideTheText.y);
  SitDown();
  const std::optional<Vec2> card = MakeAMove();
  ASSERT_TRUE(card);
  // The list is stored newest first.
  const std::string firstMove = GetPreferences().GetString(kUndoList).substr(1);
  Stop();

  options.dataDir = temp.path() / "player";
  const auto saved = [&](const char* key) {
    return PreferenceFile(options.dataDir / "prefs.db").Load()[key];
  };
  {
    const VirtualDesktop desktop({800, 800}, temp.path());
    const GameProcess process(options.dataDir);
    ASSERT_TRUE(Eventually([&] { return desktop.Picture().At(400, 400).g > 0; }))
        << ReadFile(temp.path() / "player.log");
    // At half the logical size, drawing in software is cheap.
    desktop.Xdotool(
        "search --name 'Spider Solitaire' windowmove 0 0 windowsize 360 640 windowfocus");
    const auto click = [&](Vec2 point) {
      desktop.Xdotool(fmt::format("mousemove {} {} click 1", int(point.x / 2), int(point.y / 2)));
    };
    ASSERT_TRUE(Eventually([&] {
      return IsRgb(orange.r << 16 | orange.g << 8 | orange.b, 8)
          .Matches(desktop.Picture().At(besideTheText.x / 2, besideTheText.y / 2));
    }));
    click(agree);
    click(start);
    ASSERT_TRUE(Eventually([&] { return saved("PrivacyCheck") == PreferenceValue(1); }));

    // The table ignores clicks until it has dealt.
    ASSERT_TRUE(Eventually([&] {
      click(*card);
      const PreferenceValue moves = saved(kUndoList);
      return std::holds_alternative<std::string>(moves) &&
             std::get<std::string>(moves).ends_with(firstMove);
    }));
  }

  SitDown();
  EXPECT_THAT(GetPreferences().GetString(kUndoList), ::testing::EndsWith(firstMove)) << "resumed";
}

// A swap gives the window's buffer its new size only after the frame that the change of size drew.
TEST_F(RealWindowTest, AfterAResizeInOneStepTheStillWindowShowsAWholeDrawAtItsSize) {
  SitDown();
  const Vec2 gameButton = PointOf("btn_game");
  game->Press("btn_game");
  game->Wait(1);  // for the dialog to open
  const Vec2 closeButton = PointOf("btn_close");
  Stop();

  const VirtualDesktop desktop({600, 800}, temp.path());
  RuntimeOptions onScreen = options;
  onScreen.offScreen = false;
  Runtime runtime(onScreen);
  Window window(runtime, "Spider Solitaire");
  app::OpenEntryScene();
  IVec2 size{360, 640};  // at half the logical size, drawing in software is cheap
  const auto isWholeDraw = [&] {
    const Bitmap expected =
        OnFrameThread(runtime.mailbox(), [&] { return WholeDrawInWindow(size); });
    return ShowsAlike(desktop.Picture(), expected);
  };
  // Dialogs fade in and out, and each frame of a fade is drawn whole.
  const auto isStill = [&] {
    const Bitmap before = desktop.Picture();
    std::this_thread::sleep_for(300ms);
    return desktop.Picture() == before && isWholeDraw();
  };
  // Drawing between the window's frames can have software GL take the new size early, which would
  // hide what the window alone shows, so the picture expected is drawn before the change of size.
  const auto resize = [&](IVec2 to, const char* what) {
    const Bitmap expected = OnFrameThread(runtime.mailbox(), [&] { return WholeDrawInWindow(to); });
    size = to;
    desktop.Xdotool(fmt::format("search --name 'Spider Solitaire' windowsize {} {}", to.x, to.y));
    EXPECT_TRUE(Eventually([&] { return ShowsAlike(desktop.Picture(), expected); }, 3s))
        << what << " to " << to.x << "x" << to.y;
  };
  const auto click = [&](Vec2 point) {
    const IVec2 at = InWindow(size, point);
    desktop.Xdotool(fmt::format("mousemove {} {} click 1", at.x, at.y));
  };
  const auto isShowing = [&](std::string_view panel) {
    return OnFrameThread(runtime.mailbox(), [&] {
      return std::ranges::count(drive::ReadScreenState().panels, panel) > 0;
    });
  };

  const auto play = [&] {
    desktop.Xdotool(
        "search --name 'Spider Solitaire' windowmove 0 0 windowsize 360 640 windowfocus");
    ASSERT_TRUE(
        Eventually([&] { return OnFrameThread(runtime.mailbox(), drive::IsTableSettled); }));
    // A hint, which an idle table shows after a while, would draw the window whole again.
    OnFrameThread(runtime.mailbox(), [] {
      shell::TimerMgr::Instance().StopTimer(shell::TimerType::SpiderHintTimer);
      return true;
    });
    ASSERT_TRUE(Eventually(isWholeDraw));
    click(gameButton);
    ASSERT_TRUE(
        Eventually([&] { return isShowing("common/prefab/prefab_game_quit_menu.prefab"); }));
    ASSERT_TRUE(Eventually(isStill));
    resize({360, 500}, "a dialog, shorter");
    resize({450, 700}, "a dialog, larger");
    click(closeButton);
    ASSERT_TRUE(
        Eventually([&] { return !isShowing("common/prefab/prefab_game_quit_menu.prefab"); }));
    ASSERT_TRUE(Eventually(isStill));
    resize({270, 480}, "the table, without bars");
    resize({300, 640}, "the table, narrower");
    resize({300, 400}, "the table, shorter");
    resize({500, 700}, "the table, larger");
    EXPECT_FALSE(OnFrameThread(runtime.mailbox(), [] {
      return shell::TimerMgr::Instance()
          .GetTimer(shell::TimerType::SpiderHintTimer)
          ->IsTimerRunning();
    })) << "a hint may have been shown";
  };
  auto player = std::async(std::launch::async, [&] {
    EXPECT_NO_THROW(play());
    runtime.mailbox().Post([] { Runtime::Current().Quit(); });
  });
  window.Run();
  player.get();
  CountFailures(runtime);
}

}  // namespace
}  // namespace vorqa::test
