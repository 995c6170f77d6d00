/*
 * Checks that preferences survive restarts, kills, damage and a full disk. Values are set through
 * GetPreferences and reach the file after a frame, on pausing or when the runtime ends. Tests
 * therefore compare two views: what the running game reads back, and what OnDisk loads from the
 * same file through a separate PreferenceFile. Restart ends the runtime and starts another on the
 * same folder, and Stop leaves the file free to be altered or locked in between.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace vorqa::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class PreferencesTest : public EngineTest {
 protected:
  fs::path File() const { return options.dataDir / "prefs.db"; }
  /// What another program finds in the file at this moment.
  PreferenceValues OnDisk() const { return PreferenceFile(File()).Load(); }

  /// Plays "moves" that each rewrite many pages, writing a byte to `progress` before each commit.
  [[noreturn]] void MoveForEver(int progress) {
    Restart();
    // Goes on from the last move on disk, so the numbers keep rising from one killed process to
    // the next.
    for (int move = GetPreferences().GetInt("move") + 1;; ++move) {
      for (const char* pile : kPiles) GetPreferences().SetString(pile, PileAfter(move));
      // Set in the same frame as the piles, so all four values belong to one commit and can be
      // checked against each other.
      GetPreferences().SetInt("move", move);
      // The byte goes out before the frame that commits, so the third byte proves that two commits
      // are complete. A failed write leaves by _exit, which skips the test teardown copied from
      // the parent.
      if (write(progress, "", 1) != 1) _exit(1);
      RunFrames();
    }
  }
  // The letter depends on the move, so piles of neighbouring moves differ: move 27 gives 'b', as
  // 27 % 26 is 1.
  static std::string PileAfter(int move) { return std::string(30'000, 'a' + move % 26); }

  static constexpr const char* kPiles[] = {"from", "stock", "to"};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeOverARestart) {
  // The length is given because the text holds a nul. 22 characters, the nul, a space and the two
  // bytes of the last letter make 26.
  const std::string text("'); DROP TABLE prefs; \0 ü", 26);
  GetPreferences().SetInt("int", -7);
  GetPreferences().SetFloat("whole", 2);
  GetPreferences().SetFloat("float", 0.1f);
  GetPreferences().SetString("digits", "12");
  GetPreferences().SetString("empty", "");
  GetPreferences().SetString("text", text);
  GetPreferences().SetInt("gone", 1);
  // Puts "gone" on disk first, so that the deletion has to remove a stored value and not just one
  // still waiting.
  RunFrames();
  GetPreferences().DeleteKey("gone");
  Restart();

  const Preferences& prefs = GetPreferences();
  EXPECT_EQ(prefs.GetInt("int"), -7);
  EXPECT_EQ(prefs.GetFloat("whole"), 2);
  EXPECT_EQ(prefs.GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs.GetString("empty", "default"), "");
  EXPECT_EQ(prefs.GetString("text"), text);
  EXPECT_FALSE(prefs.HasKey("gone"));
  // A value asked for as another type gives the default: neither the text "12" nor the float 2 is
  // turned into an int.
  EXPECT_EQ(prefs.GetInt("digits", 5), 5);
  EXPECT_EQ(prefs.GetInt("whole", 5), 5);
  EXPECT_EQ(prefs.GetFloat("int", 5), 5);
  EXPECT_EQ(prefs.GetString("int", "default"), "default");

  GetPreferences().DeleteAll();
  Restart();
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PreferencesTest, SetsReachTheDiskAfterTheFrameAndOnPausing) {
  GetPreferences().SetInt("a", 1);
  GetPreferences().SetInt("b", 2);
  EXPECT_EQ(GetPreferences().GetInt("a"), 1);
  EXPECT_TRUE(OnDisk().empty());
  RunFrames();
  EXPECT_EQ(OnDisk().size(), 2u);

  GetPreferences().SetInt("c", 3);
  runtime->SetPaused(true);
  EXPECT_EQ(OnDisk().size(), 3u);
}

TEST_F(PreferencesTest, ATextSetLaterIsMadeOnceAFrameAndReadsAsSetAtOnce) {
  int made = 0;
  // Wraps a text in a function that counts its calls. The text is copied in, as the function is
  // called after `later` has returned.
  const auto later = [&](std::string text) {
    return [&made, text] {
      ++made;
      return text;
    };
  };
  Preferences& prefs = GetPreferences();
  prefs.SetInt("pile", 4);
  // Each set replaces the one before, so "c" is the one text left to make.
  for (const char* text : {"a", "b", "c"}) prefs.SetStringLater("pile", later(text));
  prefs.SetStringLater("plain", later("overwritten"));
  prefs.SetString("plain", "kept");
  prefs.SetStringLater("deleted", later("gone"));
  prefs.DeleteKey("deleted");
  EXPECT_EQ(made, 0);
  EXPECT_EQ(prefs.GetString("pile"), "c");
  // The waiting text already stands in place of the int 4, so reading an int finds the wrong type.
  EXPECT_EQ(prefs.GetInt("pile", -1), -1);
  EXPECT_FALSE(prefs.HasKey("deleted"));
  EXPECT_TRUE(OnDisk().empty());

  // The reads above may have made the text, so the count starts anew for the frame. Of the three
  // keys only "pile" still has a text to make.
  made = 0;
  RunFrames();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"pile", "c"}, {"plain", "kept"}}));
  RunFrames();
  EXPECT_EQ(made, 1);

  // Made from a service, which ends before the preferences do.
  struct Table {
    // Shows up in the stored value if the text is made too late.
    ~Table() { piles = "ended"; }
    std::string piles = "d";
  };
  GetPreferences().SetStringLater("pile", [table = &Service<Table>()] { return table->piles; });
  // Ending the runtime has to make the waiting text while the table still stands, so "d" is
  // stored.
  Restart();
  EXPECT_EQ(GetPreferences().GetString("pile"), "d");
}

TEST_F(PreferencesTest, AProcessKilledWhileCommittingLeavesWholeMoves) {
  int lastMove = 0;
  for (int round = 0; round < 25; ++round) {
    // fork carries over just the calling thread, so the runtime with its loading threads is ended
    // first and the child starts its own.
    Stop();
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child == 0) MoveForEver(progress[1]);
    // With this end closed here, a child that dies early makes read return 0 and the test fails
    // instead of hanging.
    close(progress[1]);
    for (char byte, begun = 0; begun < 3; ++begun) ASSERT_EQ(read(progress[0], &byte, 1), 1);
    // Moves the kill by 20 microseconds a round, from 0 to 480, so that it falls at different
    // points of a commit.
    usleep(round * 20);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it no longer uses the folder when Restart
    // opens it.
    waitpid(child, nullptr, 0);
    close(progress[0]);

    Restart();
    const int move = GetPreferences().GetInt("move");
    // Three bytes were read, so the child's first two moves, lastMove + 1 and lastMove + 2, must
    // be on disk.
    ASSERT_GE(move, lastMove + 2);
    for (const char* pile : kPiles)
      ASSERT_TRUE(GetPreferences().GetString(pile) == PileAfter(move));
    lastMove = move;
  }
  EXPECT_THAT(log.Problems(), ::testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatIsReadableKept) {
  constexpr std::size_t kPage = 4096;
  // A hundred values of 500 bytes fill more than a dozen pages, with "100" and "199" at opposite
  // ends of the keys.
  for (int i = 100; i < 200; ++i)
    GetPreferences().SetString(std::to_string(i), std::string(500, 'x'));
  Stop();
  const std::string sound = ReadFile(File());
  // Rounded down to the start of a page: 17 pages give 17 / 2 = 8, so byte 32768.
  const std::size_t middle = sound.size() / kPage / 2 * kPage;
  // First a file of rubbish, then one cut off in the middle, then one with a single page
  // overwritten. The names set aside count up, so an earlier damaged file is not lost.
  const struct {
    const char* aside;
    std::string bytes;
    bool keepsFirst, keepsLast;
  } cases[] = {
      {"prefs.db.damaged", std::string(5000, '?'), false, false},
      {"prefs.db.damaged2", sound.substr(0, middle), true, false},
      {"prefs.db.damaged3", std::string(sound).replace(middle, kPage, kPage, '?'), true, true},
  };
  for (const auto& [aside, bytes, keepsFirst, keepsLast] : cases) {
    SCOPED_TRACE(aside);
    Stop();
    ReplaceFile(File(), bytes);
    Restart();
    GetPreferences().SetInt("new", 1);
    // A second start shows that the file put in place of the damaged one can be written and read
    // again.
    Restart();

    EXPECT_TRUE(log.Contains(aside));
    EXPECT_TRUE(ReadFile(options.dataDir / aside) == bytes);
    EXPECT_EQ(GetPreferences().HasKey("100"), keepsFirst);
    EXPECT_EQ(GetPreferences().HasKey("199"), keepsLast);
    EXPECT_EQ(GetPreferences().GetInt("new"), 1);
  }
}

TEST_F(PreferencesTest, ACommitOnAFullDiskIsLoggedOnceAndTriedAgain) {
  GetPreferences().SetInt("score", 1);
  RunFrames();
  {
    const FullDisk full;
    GetPreferences().SetInt("score", 2);
    RunSeconds(3);
  }
  // Some 180 frames passed with the value unsaved, but the log holds one problem.
  EXPECT_EQ(log.Problems().size(), 1u);
  EXPECT_EQ(GetPreferences().GetInt("score"), 2);
  EXPECT_EQ(OnDisk()["score"], PreferenceValue(1));

  // No new set is needed: the waiting value is tried again by itself within about a second.
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk()["score"], PreferenceValue(2));
}

TEST_F(PreferencesTest, AFolderThatCannotBeUsedIsRefusedWithAReasonAndLeftIntact) {
  const auto refusedWith = [](const char* reason) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(reason));
  };
  const auto start = [&] { Restart(); };
  GetPreferences().SetInt("score", 1);
  // Frees the folder, which the test's own runtime would otherwise keep in use.
  Stop();
  {
    const FolderLock otherGame(options.dataDir);
    EXPECT_THAT(start, refusedWith("already running"));
  }
  {
    const FullDisk full;
    EXPECT_THAT(start, refusedWith("disk full"));
  }
  // The refused starts must have left the stored score as it was.
  Restart();
  EXPECT_EQ(GetPreferences().GetInt("score"), 1);

  // A folder cannot be made beneath a regular file.
  options.dataDir = File() / "below a file";
  EXPECT_THAT(start, refusedWith("cannot be written"));
}

}  // namespace
}  // namespace vorqa::test
