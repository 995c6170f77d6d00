/*
 * Checks that a game killed at a random moment resumes as it was before or after the action then
 * running. Run adds each command to script_ with the time it took, and Act marks a stretch of that
 * script as an action, with the progress on both sides. KillDuringEachAction replays the script in
 * the driver from the folder kept in start_, and ExpectResumes opens what the kill has left in
 * this process. The replay needs the folder, clock and seed of the rehearsal, so BeginRehearsal
 * comes before the first Run.
 */
#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include <thread>

#include "drive/lib/protocol.h"
#include "engine/storage/files.h"
#include "framework/json/json_utils.h"
#include "play/endurance/drive_process.h"
#include "play/endurance/setting.h"
#include "play/table/table_test.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_storage_model.h"
#include "shell/tables/panel_res.h"
#include "spider/rules/spider_rule_utility.h"
#include "support/data_folder.h"

// Each test first rehearses a few actions, noting the game after each. Then build/drive plays the
// same commands, again and again, and is killed somewhere in one of the actions.
//
// A longer run, or another one (the kills are those of each action):
//   SPIDER_KILLS=10 SPIDER_KILL_SEED=7 build/play_tests --gtest_filter='KillTest.*'

namespace vorqa::test {
namespace {

using namespace shell;
using namespace spider;
using namespace ::testing;
using std::chrono::steady_clock;

constexpr char kDone[] = R"({"ok":true})";
constexpr char kMoment[] = "wait 0.1";

/// What the player has achieved, in a form that shows well in a failure.
struct Progress {
  // The deal in play, down to the JSON of its cards, so that one card out of place makes two
  // tables differ.
  std::string table;
  // What outlasts a deal: the statistics for each number of suits, the daily days, the levels and
  // the photos.
  std::string record;
  bool isWon = false;
};

/// Something that the player does, with the animation that follows it.
struct Action {
  std::string name;
  /// Its commands in the script. The first one does the deed, unless the game acts by itself.
  int begin = 0, end = 0;
  // The table was still unchanged when the first command was answered, so that answer does not
  // prove the deed done.
  bool actsByItself = false;
  Progress before, after;
};

class KillTest : public TableTest {
 protected:
  /// Ends the preparations: every play starts from the data folder as it is now.
  void BeginRehearsal() {
    Stop();
    std::filesystem::create_directories(options.dataDir);
    CopyFolder(options.dataDir, start_);
    // The driver is given its clock as text in whole seconds, so the rehearsal has to start on a
    // whole second too.
    options.now = startTime_ = std::chrono::floor<std::chrono::seconds>(*options.now);
    Launch();
  }
  void BeginRehearsalAtTable() {
    BeginRehearsal();
    Run("settle");
    const Progress resumed = ReadProgress();
    // The settling just run is command 0 of the script. Resuming must leave the progress alone, so
    // both sides are the same.
    actions_.push_back({"resume", 0, 1, true, resumed, resumed});
  }

  void Run(const std::string& command) {
    const auto began = steady_clock::now();
    ASSERT_EQ(drive::Answer(*game, command), kDone) << command;
    // The time is that of this process, and KillDuring takes it as an estimate for the driver.
    script_.push_back({command, steady_clock::now() - began});
  }
  void Open(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
      // Waits up to 50 times 0.1 seconds for the button. These waits join the script as well, so
      // the replay waits just as often.
      for (int wait = 0; wait < 50 && !CanPress(button); ++wait) Run(kMoment);
      Run("press " + button);
      Run("wait 0.5");
    }
  }
  // Runs the command, then short waits until the action is over, and notes the progress before and
  // after. The command is built before the call, so its points are those of the table as the last
  // action left it.
  void Act(const std::string& name, const std::string& command,
           const std::function<bool()>& isOver = drive::IsTableSettled) {
    Action action{
        .name = name, .begin = static_cast<int>(script_.size()), .before = ReadProgress()};
    Run(command);
    const std::string atOnce = ReadProgress().table;
    // Waits at least once, even if the action is over at once, so that it has a second command to
    // be killed in. The limit is 600 waits of 0.1 seconds, a minute of play.
    for (int wait = 0; wait == 0 || !isOver(); ++wait) {
      ASSERT_LT(wait, 600) << name << " does not end";
      Run(kMoment);
    }
    // One past the last command: a deed at 5 with waits at 6, 7 and 8 ends at 9.
    action.end = script_.size();
    action.after = ReadProgress();
    action.actsByItself = atOnce == action.before.table;
    // With equal tables, a lost action could not be told from a finished one.
    ASSERT_NE(action.after.table, action.before.table) << name << " has done nothing";
    actions_.push_back(action);
  }
  void Win(const std::string& command) {
    // A win is over when its result panel shows, not when the table has settled.
    Act("win", command, [this] { return IsShowing(PanelRes::GAME_RESULT); });
  }

  static std::string Tap(PileType pile) {
    return fmt::format("tap {} {}", CardPoint(pile).x, CardPoint(pile).y);
  }
  static std::string Drag(const LineStep& step) {
    const Vec2 from = CardPoint(step.from, step.count), to = CardPoint(step.to);
    return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
  }

  /// Keeps the running deal what it is, daily or journey, but one tap on Table1 from its end.
  void SkipToLastMove() {
    game->Settle();
    Game().GameCards = EndGame({"Ks-2s", "As"});
    Game().SaveGameCardsData();
  }

  void KillDuringEachAction() {
    // A failed ASSERT leaves only the method it stands in, so a broken rehearsal still gets here,
    // with a script that may lack commands.
    ASSERT_FALSE(HasFailure());
    Random dice(Setting("SPIDER_KILL_SEED", 1));
    int kills = 0, busy = 0;
    // Half of the kills fall in the first command, the others in any command of the action. For
    // one that runs from 5 to 9, that is 5, or an even choice of 5 to 8.
    for (const Action& action : actions_) {
      for (int round = Setting("SPIDER_KILLS", 1); round > 0 && !HasFailure(); --round, ++kills) {
        // Most of the saving is done by the first command.
        const int last = dice.Int(0, 2) ? action.begin : dice.Int(action.begin, action.end);
        SCOPED_TRACE(
            fmt::format("{}, killed in command {} of it", action.name, last - action.begin));
        // A share above 1 leaves the command more time than it took in rehearsal, so some kills
        // come after its answer.
        const bool answered = KillDuring(last, dice.Float(0, 1.2f));
        busy += !answered;
        // Once the first command has been answered, the deed must have been saved, unless the game
        // acts by itself. A later command is sent only after that answer, so a kill there demands
        // the same.
        ExpectResumes(action, !action.actsByItself && (answered || last > action.begin));
      }
    }
    fmt::print("{} kills, {} of them in the middle of a command\n", kills, busy);
  }

 private:
  struct Command {
    std::string text;
    steady_clock::duration took;
  };

  static Progress ReadProgress() {
    std::string record;
    for (const int suits : {1, 2, 4}) {
      const StatisticsData data = HallStorageModel::LoadStatisticsInfo(suits);
      record += fmt::format("{} suits: {} won of {} in {} moves\n", suits, data.GamesWon,
                            data.GamesPlayed, data.TotalMoves);
    }
    record += fmt::format("days {}, level {}, photos {}",
                          JsonUtils::ToJson(HallStorageModel::LoadSpiderDailyChallenge()),
                          Journey().completeLevel(), Journey().unlockImgIds());
    return {
        .table = fmt::format("score {}, moves {}, deal {} of {}, journey {}, wand {}\n{}\n{}",
                             Game().Score.Value(), Game().Moves.Value(), Levels().TotalLevels,
                             Levels().curLevelCfgName, Game().IsPushMapLevel(),
                             HallStorageModel::LoadFreeMagic(), JsonUtils::ToJson(Game().opList),
                             JsonUtils::ToJson(Game().GameCards)),
        .record = record,
        .isWon = !Game().GameCards.empty() && SpiderRuleUtility::IsGameVictory(Game().GameCards)};
  }

  /// Plays the script, and kills once its command `last` has had that share of its rehearsed time.
  /// Tells whether the command was answered by then.
  bool KillDuring(int last, float share) {
    // The driver will use the same folder, so the game in this process has to let go of it before
    // it is overwritten.
    Stop();
    CopyFolder(start_, options.dataDir);
    const std::string logFile = temp.path() / "drive.log";
    const std::time_t now =
        std::chrono::floor<std::chrono::seconds>(startTime_).time_since_epoch().count();
    DriveProcess process(fmt::format("--data-dir '{}' --seed {} --language en --now {:%FT%T}",
                                     options.dataDir.string(), *options.seed, fmt::gmtime(now)),
                         logFile);
    // The extra "wait 0" is answered once the driver is up, which keeps its launch out of the time
    // measured below. With `last` at 2, it is followed by commands 0 and 1, each answered before
    // the next is sent.
    for (int done = -1; done < last; ++done) {
      process.Send(done < 0 ? "wait 0" : script_[done].text);
      EXPECT_EQ(process.Receive(), kDone);
    }
    process.Send(script_[last].text);
    // A command that took 200 ms, with a share of 0.5, is killed after 100 ms.
    std::this_thread::sleep_for(script_[last].took * share);
    EXPECT_TRUE(process.Kill()) << ReadFile(logFile);
    EXPECT_THAT(ReadFile(logFile), Not(HasSubstr("exception in")));
    // An answer sent before the kill can still be read from the socket. Those to earlier commands
    // have been taken already, so a line found here belongs to `last`.
    return process.Receive().has_value();
  }

  // Accepts the progress after the action or, unless `mustBeDone`, the one before it. A mix, such
  // as a new record with the old table, matches neither and fails.
  void ExpectResumes(const Action& action, bool mustBeDone) {
    Start();
    ExpectScreenIsModel();
    EXPECT_THAT(log.Problems(), IsEmpty());
    // Automatic collection is many moves, and is offered again after any of them.
    if (script_[action.begin].text == "press btn_auto" && CanPress("btn_auto")) {
      // A kill between two of those moves leaves a table that matches neither side. The record
      // must still be the old one, and finishing the collection has to lead where an undisturbed
      // one does.
      EXPECT_EQ(ReadProgress().record, action.before.record);
      game->Press("btn_auto");
      game->Settle();
      Start();
      game->Settle();
    }
    const Progress found = ReadProgress();
    const auto isAt = [&](const Progress& expected) {
      // A won table is followed by a new deal.
      const bool isFresh = Levels().PlayLevels == 1 && Game().Moves == 0 && Game().Score == 0 &&
                           Game().opList.empty() && !Game().IsPushMapLevel();
      return found.record == expected.record &&
             (expected.isWon ? isFresh : found.table == expected.table);
    };
    EXPECT_TRUE(isAt(action.after) || (!mustBeDone && isAt(action.before))) << fmt::format(
        "found {}\n{}\n\nbefore {}\n{}\n\nafter {}\n{}", found.table, found.record,
        action.before.table, action.before.record, action.after.table, action.after.record);
  }

  const std::filesystem::path start_ = temp.path() / "start";
  DateTime startTime_;
  // Actions hold indices into this list, so commands are only ever added at its end.
  std::vector<Command> script_;
  std::vector<Action> actions_;
};

TEST_F(KillTest, InTheFirstGame) {
  BeginRehearsal();
  Run("press toggle_agree");
  Act("opening deal", "press btn_start");
  const Line line = WinningLines("fixedLevels").front();
  Act("move", Drag(line[0]));
  Act("move", Drag(line[1]));
  Act("undo", "key z");
  Act("stock deal", Tap(Stock));
  Act("undo of a stock deal", "press btn_undo");
  KillDuringEachAction();
}

TEST_F(KillTest, WhileRunsAreCollected) {
  // The ace on the fifth pile completes the third, which runs from king to two. The stock holds
  // the two aces that the first and second piles lack.
  Resume(EndGame({"9c | Ks-2s", "Kh-2h", "Tc | Ks-2s", "Kc-Jc", "8c-Ac | As"}, "Ah As"));
  BeginRehearsalAtTable();
  Act("collect", Drag({Table4, Table2, 1}));
  Act("undo of a collect", "press btn_undo");
  Act("stock deal that completes two runs", Tap(Stock));
  KillDuringEachAction();
}

TEST_F(KillTest, UnderTheWand) {
  // The piles end in kings, jacks, nines, sevens and fives. No two of these are neighbours in
  // rank, so no card can be moved onto another.
  Resume(EndGame({"Qs 4s | Ks", "Qs 4s | Ks", "Ts 3s | Js", "Ts 3s | Js", "8s 2s | 9s",
                  "8s 2s | 9s", "6s As | 7s", "6s As | 7s", "5s", "5s"}));
  BeginRehearsalAtTable();
  Open({"btn_close", "btn_hint"});
  Act("wand", "press btn_wand");
  KillDuringEachAction();
}

TEST_F(KillTest, FromAutomaticCollectionToTheNextDeals) {
  Resume(EndGame({"Ks-8s", "7s-As", "Kh-8h", "7h-Ah"}));
  BeginRehearsalAtTable();
  Run("wait 0.5");
  Win("press btn_auto");
  Open({"btn_close"});
  Act("deal after a win", "press btn_ok");
  Act("stock deal", Tap(Stock));
  Open({"btn_game"});
  Act("restart", "press btn_restart");
  Open({"btn_game"});
  Act("new deal", "press btn_newDeal");
  Open({"btn_game", "btn_daily"});
  Act("daily deal", "press btn_play");
  KillDuringEachAction();
}

TEST_F(KillTest, InADailyWin) {
  // What comes before the rehearsal is not in the script: the replay finds it in the copied
  // folder.
  StartAndSettle();
  SendEvent(DailyChallengeEvent{GetClock().Now()});
  SkipToLastMove();
  BeginRehearsalAtTable();
  Win(Tap(Table1));
  // Act has checked only that the table changed, so the gain in the record needs its own check.
  // Without it, a win that records no day could pass.
  EXPECT_EQ(HallStorageModel::LoadSpiderDailyChallenge().size(), 1u);
  KillDuringEachAction();
}

TEST_F(KillTest, InAJourneyWinThatEarnsAPhoto) {
  StartAndSettle();
  Journey().ReduceUnlockPushMapNeedLevel();
  Journey().needShowPushMapUnlockTip.SetValue(false);
  Journey().ClearWaitShowPhoto();
  // These five completions are part of the starting folder, and the win that is rehearsed comes on
  // top of them.
  for (int level = 1; level <= 5; ++level) Journey().CurMapLevelComplete();
  SendEvent(NewDealGameEvent{.gameMode = ENUM_GAME_MODE::pushMap});
  SkipToLastMove();
  BeginRehearsalAtTable();
  Win(Tap(Table1));
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1", "2"));
  Open({"btn_ok", "btn_close"});
  Run("wait 3");
  Act("journey deal", "press btn_play");
  KillDuringEachAction();
}

}  // namespace
}  // namespace vorqa::test
