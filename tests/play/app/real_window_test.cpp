#include <algorithm>

#include "drive/desktop/game_process.h"
#include "drive/desktop/virtual_desktop.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "play/play_test.h"
#include "support/pictures.h"

namespace vorqa::test {
namespace {

using drive::Eventually, drive::GameProcess, drive::VirtualDesktop;

constexpr char kUndoList[] = "SpiderOpList";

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

}  // namespace
}  // namespace vorqa::test
