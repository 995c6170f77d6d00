#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "play/play_test.h"
#include "support/pictures.h"
#include "support/virtual_desktop.h"

namespace vorqa::test {
namespace {

constexpr char kUndoList[] = "SpiderOpList";

/// The built game in a process of its own, which is killed without warning in the end.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& dataDir) {
    const std::filesystem::path program = DefaultContentDir().parent_path() / "spider";
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec '{0}' --data-dir '{1}' 2>'{1}.log'",
        program.string(), dataDir.string());
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start the game");
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(1);
    }
  }
  GameProcess(const GameProcess&) = delete;
  ~GameProcess() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

 private:
  pid_t id_;
};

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
  Start();
  game->Settle();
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

  Start();
  game->Settle();
  EXPECT_THAT(GetPreferences().GetString(kUndoList), ::testing::EndsWith(firstMove)) << "resumed";
}

}  // namespace
}  // namespace vorqa::test
